/*
 * Shows the climb as progress towards the next chest rather than towards the top. SetModel derives
 * the label and the bar from the stored model, with PayoutTarget, SegmentLength and LocalProgress
 * cutting the total level down to the current stretch. For a win the model still holds the level
 * before it: AnimateLevelProgression shows one step more without changing the model, and
 * AnimatePayoutChange later moves it on to the next stretch. The movement itself is left to the
 * animator, and the code copes with its absence. The payout list has to be ascending and not
 * empty.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidget.h"

#include <algorithm>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutView.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbInformationView.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidgetAnimator.h"
#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/LevelClimbArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectMask.h"

namespace Velmora::UI {

using namespace Engine::UI;
using Data::Campaign::LevelClimbCampaign;
namespace Palette = Graphics::Palette;

namespace {
// The track's width and, through m_FillWidth, the width of a full bar, so the two cannot drift
// apart.
constexpr float FILL_WIDTH = 430;
constexpr int SHRUB_SIZE = 96;
} // namespace

// Returns the wins within the current stretch and the stretch's length. With chests at 2, 8 and
// 20, level 5 gives {3, 6}; level 2 gives {0, 6}, because a chest just reached already belongs to
// the stretch behind; level 20 gives {12, 12}.
std::pair<int, int> LevelClimbProgressWidget::Stretch(int level, const PayoutList& payouts) {
    int from = 0;
    for (const auto& payout : payouts) {
        if (level < payout.Level) return {level - from, payout.Level - from};
        from = payout.Level;
    }
    // Past the last chest the bar stays full.
    const int last = payouts.back().Level - (payouts.size() > 1 ? payouts[payouts.size() - 2].Level : 0);
    return {last, last};
}

LevelClimbProgressWidget* LevelClimbProgressWidget::BuildTemplate(Engine::SceneObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({640, 150});
    ViewKit::Panel(rt, Palette::ACCENT_CREAM, 36);
    auto* title = ViewKit::Box("Title", rt, {0, 1}, {1, 1}, {0, 1}, {150, -14}, {-300, 46});
    ViewKit::Text(title, "Level Climb", 34, Palette::TEXT_DARK, TextAnchor::MiddleLeft, true);
    auto* duration = ViewKit::Box("Duration", rt, {1, 1}, {1, 1}, {1, 1}, {-130, -18}, {200, 40});
    Label* durationLabel = ViewKit::Text(duration, "", 26, Palette::TEXT_MUTED, TextAnchor::MiddleRight, true);
    durationLabel->SetRaycastTarget(false);
    auto* track = ViewKit::Box("Track", rt, {0, 0}, {0, 0}, {0, 0}, {150, 28}, {FILL_WIDTH, 56});
    ViewKit::Panel(track, Palette::TEXT_MUTED, 28, false);
    // Pinned to the track's left edge with no width; SetNormalisedProgress widens it to the right.
    auto* fill = ViewKit::Box("Fill", track, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    ViewKit::Panel(fill, Palette::BUTTON_GREEN, 28, false);
    // The highlight along the bar's top, and the shine that sweeps the filled part.
    auto* gloss = ViewKit::Box("Gloss", fill, {0, 0.55f}, {1, 0.9f}, {0.5f, 0.5f}, {0, 0}, {-16, 0});
    ViewKit::Panel(gloss, Engine::Color{1, 1, 1, 0.22f}, 10, false)->SetRaycastTarget(false);
    // Clips the fill's children, so the shine is seen only over the filled part and not over the
    // rest of the track.
    fill->Owner().AddComponent<RectMask>();
    auto* shine = ViewKit::Box("Shine", fill, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {70, 0});
    ViewKit::Picture(shine, ViewKit::SpriteOf(Graphics::LevelClimbArt::ShineBand(70, 8)))->SetRaycastTarget(false);
    // Off in the template; the animator receives it below and runs it.
    shine->Owner().SetActive(false);
    auto* text = ViewKit::Box("Count", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Label* label = ViewKit::Text(text, "", 34, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    auto* chest = ViewKit::Box("Chest", rt, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {130, 130});
    auto* image = chest->Owner().AddComponent<Image>();
    image->SetRaycastTarget(false);
    // The chest of the next payout: closed until it is won.
    auto* icon = chest->Owner().AddComponent<Elements::ChestIcon>();
    icon->m_SpriteLocked = ViewKit::PaintedSquare(130, Graphics::ChestArt::Closed);
    icon->m_SpriteUnlocked = ViewKit::PaintedSquare(130, Graphics::ChestArt::Open);
    icon->SetUnlocked(false);
    // The template is built inactive, before the icon has looked its image up: the closed chest is set here.
    image->SetSprite(icon->m_SpriteLocked);

    // The three shrubs grow over the chest, the first chest's lowest.
    auto* animator = rt->Owner().AddComponent<LevelClimbProgressWidgetAnimator>();
    const struct {
        const char* name;
        Engine::Vector2 at;
        float size;
    } shrubs[] = {{"ShrubBot", {38, 26}, 92}, {"ShrubMid", {126, 40}, 80}, {"ShrubTop", {120, 122}, 66}};
    // Filled in the order of the table above, so index 0 is the bottom shrub, 1 the middle and 2
    // the top; reordering the table would swap the animator's parts.
    LevelClimbProgressWidgetRevealablePart* parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* box = ViewKit::Box(shrubs[i].name, rt, {0, 0}, {0, 0}, {0.5f, 0.5f}, shrubs[i].at, {shrubs[i].size, shrubs[i].size});
        parts[i] = LevelClimbProgressWidgetRevealablePart::Build(*box, Graphics::LevelClimbArt::Shrub(SHRUB_SIZE, i), 17 + i * 31);
    }
    animator->m_ShrubBot = parts[0];
    animator->m_ShrubMid = parts[1];
    animator->m_ShrubTop = parts[2];
    animator->m_ProgressMeterShine = shine;

    auto* widget = rt->Owner().AddComponent<LevelClimbProgressWidget>();
    widget->m_PayoutProgressLabel = label;
    widget->m_LabelDuration = durationLabel;
    widget->m_ProgressImage = fill;
    widget->m_FillWidth = FILL_WIDTH;
    widget->m_PayoutIcon = chest;
    widget->m_PayoutChestIcon = icon;
    widget->m_Animator = animator;
    auto* button = rt->Owner().AddComponent<Button>();
    // Where it only shows progress (the rack-up cuts its screen's input off) it keeps its colours.
    button->colors.disabled = Engine::Color::White();
    ViewKit::OnClick(button, widget, &LevelClimbProgressWidget::UIEvent_OnInformationButtonPress);
    return widget;
}

// The model is set first, so the widget handed to the animator already holds and shows its level.
void LevelClimbProgressWidget::OnWidgetModelProvided(const LevelClimbProgressModel& model) {
    SetModel(model);
    if (auto* animator = m_Animator.Get()) animator->Initialise(*this, model.Level);
}

void LevelClimbProgressWidget::OnWidgetPlaced() {
    if (auto* animator = m_Animator.Get()) animator->BeginProgressFillShine();
}

// The comparison is strict, so standing on a chest's level targets the next one: level 8 aims at
// 20. Past the last chest the last one is returned. The reference points into m_Model and must not
// be kept over a SetModel.
const LevelClimbCampaign::Payout& LevelClimbProgressWidget::PayoutTarget() const {
    for (const auto& payout : m_Model.Payouts)
        if (payout.Level > m_Model.Level) return payout;
    return m_Model.Payouts.back();
}

// Walks the same list that PayoutTarget returned a reference into, which is why comparing
// addresses finds the target. With chests at 2, 8 and 20 and level 5, the target is 8, the chest
// before it 2 and the length 6.
int LevelClimbProgressWidget::SegmentLength() const {
    const auto& target = PayoutTarget();
    int before = 0;
    for (const auto& payout : m_Model.Payouts) {
        if (&payout == &target) break;
        before = payout.Level;
    }
    return target.Level - before;
}

// The length minus the wins still missing: at level 5 that is 6 + 5 - 8 = 3. At level 20 it is 12
// + 20 - 20 = 12, a full bar.
int LevelClimbProgressWidget::LocalProgress() const { return SegmentLength() + m_Model.Level - PayoutTarget().Level; }

// The value is stored as given and only the drawn width is clamped, so an animation that
// overshoots cannot push the bar out of its track.
void LevelClimbProgressWidget::SetNormalisedProgress(float value) {
    m_NormalisedProgress = value;
    if (auto* fill = m_ProgressImage.Get()) fill->SetSizeDelta({m_FillWidth * std::clamp(value, 0.0f, 1.0f), 0});
}

void LevelClimbProgressWidget::SetModel(const LevelClimbProgressModel& model) {
    m_Model = model;
    const int length = SegmentLength();
    const int local = LocalProgress();
    if (auto* label = m_PayoutProgressLabel.Get()) label->SetText(std::to_string(local) + "/" + std::to_string(length));
    // A stretch of length 0 counts as full, which avoids a division by zero.
    SetNormalisedProgress(length > 0 ? static_cast<float>(local) / static_cast<float>(length) : 1.0f);
    StartCoroutine(Countdown());
}

// Without a running climb the duration text is left as it is. The label is looked up again after
// each wait, and the loop stops once it is gone.
Engine::Coroutine LevelClimbProgressWidget::Countdown() {
    auto* climb = Data::Campaign::GameplayCampaignHandler::FetchCampaignOfType<LevelClimbCampaign>();
    if (!climb) co_return;
    while (Label* label = m_LabelDuration.Get()) {
        if (climb->Ended()) {
            label->SetText(ENDED_TEXT);
            co_return;
        }
        label->SetText(TimeFormatter::EventDurationTimeString(climb->TimeRemaining()));
        co_await Engine::WaitSeconds(1.0f);
    }
}

// The group covers the widget and its children, so presses no longer reach the information button.
void LevelClimbProgressWidget::DisableInput() {
    auto* group = Owner().GetComponent<CanvasGroup>();
    if (!group) group = Owner().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
}

// The numbers are taken now and passed by value, so the text written after the animation matches
// the model at its start. The shine is stopped before the bar begins to move.
void LevelClimbProgressWidget::AnimateLevelProgression() {
    if (auto* animator = m_Animator.Get()) animator->StopProgressFillShine();
    StartCoroutine(ProgressionRoutine(LocalProgress(), SegmentLength()));
}

// Level 5 of the stretch from 2 to 8 changes the label from 3/6 to 4/6 once the animation is over.
// The event is raised without an animator too, so listeners can go on.
Engine::Coroutine LevelClimbProgressWidget::ProgressionRoutine(int shownProgress, int length) {
    if (auto* animator = m_Animator.Get()) co_await animator->StartCoroutine(animator->Progression({}));
    if (auto* label = m_PayoutProgressLabel.Get()) label->SetText(std::to_string(shownProgress + 1) + "/" + std::to_string(length));
    OnProgressionAnimationComplete.Raise();
}

// Without an animator nothing counts as running.
bool LevelClimbProgressWidget::LevelProgressionAnimating() const {
    const auto* animator = m_Animator.Get();
    return animator && !animator->ProgressionAnimationComplete();
}

bool LevelClimbProgressWidget::ProgressPresentationOpen() const { return UIViewController::HasViewInStack<LevelClimbCampaignPayoutView>(); }

void LevelClimbProgressWidget::Hide() { Owner().SetActive(false); }

// The model is still one win behind, hence the + 1. If that win reaches the maximum there is no
// further chest, so the completed text stands and the bar is not refilled.
void LevelClimbProgressWidget::AnimatePayoutChange() {
    if (m_Model.Level + 1 >= LevelClimbCampaign::LEVEL_MAX) {
        if (auto* label = m_PayoutProgressLabel.Get()) label->SetText(COMPLETED_TEXT);
        return;
    }
    StartCoroutine(PayoutChangeRoutine());
}

Engine::Coroutine LevelClimbProgressWidget::PayoutChangeRoutine() {
    // The old bar's fill animation has to finish before the model changes, because SetModel sets
    // the bar's width at once.
    if (auto* animator = m_Animator.Get()) co_await animator->StartCoroutine(animator->Fill(0, 0.25f, 0.5f));
    // Raises the level that the progression only displayed. Going from 7 to 8 starts the stretch
    // to 20, so label and bar restart at 0/12.
    LevelClimbProgressModel next = m_Model;
    ++next.Level;
    SetModel(next);
    // The new chest is a closed one again.
    if (auto* icon = m_PayoutChestIcon.Get()) icon->SetUnlocked(false);
}

void LevelClimbProgressWidget::UIEvent_OnInformationButtonPress() { UIViewController::CreateView<LevelClimbInformationView>(); }

// Returns a reference, so a missing label needs a string that outlives the call; the static empty
// one serves for that.
const std::string& LevelClimbProgressWidget::Text() const {
    static const std::string none;
    return m_PayoutProgressLabel.Get() ? m_PayoutProgressLabel.Get()->Text() : none;
}

const std::string& LevelClimbProgressWidget::DurationText() const {
    static const std::string none;
    return m_LabelDuration.Get() ? m_LabelDuration.Get()->Text() : none;
}

} // namespace Velmora::UI
