/*
 * Builds the introduction popup, fills it from the campaign and animates the points of the level
 * just won. OnPrepareView must resolve the campaign first, since both OnViewLoaded and the
 * animator's OnPrepareAnimation depend on it. The campaign's score already contains the new
 * points, so the view draws the bar without them and EntryRoutine counts up to the real score. If
 * that meets the requirement, the entry goes on to the lives payout, and the continue and close
 * buttons stay locked until it is over.
 */
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroductionView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentInformationView.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentArt.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentViews.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

using namespace Engine::UI;
using Data::Campaign::StreakTournamentCampaign;
namespace Palette = Graphics::Palette;

StreakTournamentIntroductionView* StreakTournamentIntroductionView::BuildTemplate(Engine::SceneObject& root) {
    TournamentDialog d = TournamentDialog::Make(root, {920, 1300}, "Streak Tournament");
    auto* animator = root.AddComponent<StreakTournamentIntroductionViewAnimator>();
    auto* view = root.AddComponent<StreakTournamentIntroductionView>();
    // OnPrepareView refuses to open the popup if this handle is empty.
    view->m_ViewAnimator = animator;
    auto* remaining = ViewKit::Box("Remaining", d.body, {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-80, 60});
    view->m_CampaignDurationRemainingLabel = ViewKit::Text(remaining, "", 40, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    auto* detail = ViewKit::Box("Detail", d.body, {0, 1}, {1, 1}, {0.5f, 1}, {0, -110}, {-120, 220});
    Label* text = ViewKit::Text(detail, "Clear cards in long streaks to score points and compete with other players. The best ranks win gifts!", 40,
                                Palette::TEXT_MUTED);
    text->SetWordWrapping(true);

    // This caption and the qualified one below share the same place, so OnViewLoaded must leave
    // exactly one of them active.
    auto* unqualified = ViewKit::Box("Unqualified", d.body, {0, 1}, {1, 1}, {0.5f, 1}, {0, -360}, {-120, 60});
    view->m_RequirementLabel = ViewKit::Text(unqualified, "", 44, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    view->m_LabelUnqualified = &unqualified->Owner();
    auto* qualified = ViewKit::Box("Qualified", d.body, {0, 1}, {1, 1}, {0.5f, 1}, {0, -360}, {-120, 60});
    ViewKit::Text(qualified, "You have qualified!", 44, Palette::BUTTON_GREEN, TextAnchor::MiddleCenter, true);
    view->m_LabelQualified = &qualified->Owner();
    view->m_Bar = TournamentProgressBar::Build(*d.body, {0, -470}, 640);

    // The prizes of the podium, where the lives reward shows once the player qualifies.
    auto* prizes = ViewKit::Box("Prizes", d.body, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -650}, {640, 200});
    ViewKit::Text(ViewKit::Box("Caption", prizes, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}), "Prizes for the best", 36, Palette::TEXT_MUTED,
                  TextAnchor::MiddleCenter, true)
        ->SetRaycastTarget(false);
    const char* gifts[] = {"gift_silver", "gift_gold", "gift_bronze"};
    const float sizes[] = {110, 140, 100};
    // The offsets are -170, 0 and 170, which puts the largest gift, the gold one, in the middle.
    for (int i = 0; i < 3; ++i)
        ViewKit::Picture(ViewKit::Box("Gift", prizes, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {(i - 1) * 170.0f, 0}, {sizes[i], sizes[i]}),
                         TournamentArt::Sprite(gifts[i]));
    view->m_Prizes = &prizes->Owner();

    // The unlimited-lives reward: the heart that flies, and the badge it lands on.
    auto* lives = ViewKit::Box("Lives", d.body, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -640}, {600, 180});
    ViewKit::Panel(lives, Palette::PANEL_SHADE, 40, false)->SetRaycastTarget(false);
    auto* target = ViewKit::Box("LivesTarget", lives, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {100, 0}, {130, 130});
    ViewKit::Picture(target, TournamentArt::Sprite("lives_unlimited"));
    view->m_LivesLabel = ViewKit::Text(ViewKit::Box("Caption", lives, {0, 0}, {1, 1}, {0, 0.5f}, {180, 0}, {-200, 0}), "", 38, Palette::TEXT_DARK,
                                       TextAnchor::MiddleLeft, true);
    // The flying heart belongs to the body rather than to the lives box, and starts at the height
    // of the bar. It stays hidden until the payout.
    auto* icon = ViewKit::Box("LivesPayoutIcon", d.body, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -470}, {150, 150});
    ViewKit::Picture(icon, TournamentArt::Sprite("lives_unlimited"));
    icon->Owner().SetActive(false);
    view->m_LivesElement = lives;
    view->m_LivesPayoutIcon = icon;
    view->m_LivesPayoutTarget = target;

    auto* play = ViewKit::Box("ContinueButton", d.body, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {460, 130});
    view->m_ContinueButton = ViewKit::PillButton(play, "Let's go!", Palette::BUTTON_GREEN, 54);
    ViewKit::OnClick(view->m_ContinueButton.Get(), view, &StreakTournamentIntroductionView::UIEvent_OnContinuePressed);
    auto* close = ViewKit::Box("CloseButton", d.panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-60, -60}, {84, 84});
    view->m_CloseButton = ViewKit::PillButton(close, "X", Palette::ACCENT_CORAL, 44);
    ViewKit::OnClick(view->m_CloseButton.Get(), view, &StreakTournamentIntroductionView::UIEvent_OnClosePressed);
    auto* info = ViewKit::Box("InfoButton", d.panel, {0, 1}, {0, 1}, {0.5f, 0.5f}, {60, -60}, {84, 84});
    ViewKit::OnClick(ViewKit::PillButton(info, "i", Palette::BUTTON_BLUE, 48), view, &StreakTournamentIntroductionView::UIEvent_OnInfoButtonPress);
    return view;
}

// Reads the caption's active flag, so the answer means something only once OnViewLoaded has set
// it.
bool StreakTournamentIntroductionView::ShowsQualified() const { return m_LabelQualified && m_LabelQualified->ActiveSelf(); }

void StreakTournamentIntroductionView::OnPrepareView() {
    if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(m_Campaign)) throw std::runtime_error(NO_CAMPAIGN_ERROR);
    if (!m_ViewAnimator) throw std::runtime_error("failed to resolve expected StreakTournamentIntroductionViewAnimator component reference");
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<StreakTournamentIntroductionView>(this);
}

void StreakTournamentIntroductionView::OnViewLoaded(const IntroductionViewModel& model) {
    StartCoroutine(Countdown());
    const int requirement = StreakTournamentCampaign::QualificationRequirement();
    // The caption follows the campaign's score and not model.Qualified. After the qualifying level
    // it therefore says so before the bar has finished counting.
    const bool qualified = m_Campaign->UserScore() >= requirement;
    if (auto* label = m_RequirementLabel.Get()) label->SetText("Score " + std::to_string(requirement) + " points to qualify");
    if (auto* label = m_LivesLabel.Get())
        label->SetText("+" + std::to_string(StreakTournamentCampaign::CampaignConfig().QualificationPayoutUnlimitedLivesAmount()) +
                       " min unlimited lives");
    if (m_LabelQualified) m_LabelQualified->SetActive(qualified);
    if (m_LabelUnqualified) m_LabelUnqualified->SetActive(!qualified);
    // The state before the level's points: the entry counts them up.
    // Past the requirement the bar is simply full.
    const int before = std::min(m_Campaign->UserScore() - model.ScoreEarned, requirement);
    // With a requirement of 100, a score of 110 and 30 earned, the bar starts at 80. With a score
    // of 150 it would start at 120, which is cut to 100.
    if (auto* bar = m_Bar.Get()) bar->Show(static_cast<float>(before), before, requirement);
}

Engine::Coroutine StreakTournamentIntroductionView::Countdown() {
    // The time left is worked out anew from the clock on each pass, so late wake-ups do not add up
    // to an error. The loop also ends when the label is gone.
    while (m_Campaign) {
        Label* label = m_CampaignDurationRemainingLabel.Get();
        if (!label) co_return;
        const Engine::TimeSpan left = m_Campaign->DeactivationDateTime() - Data::DateTimeProvider::Now();
        // Once the window has run out the last text stays.
        if (left.Ticks() <= 0) co_return;
        label->SetText(TimeFormatter::EventDurationTimeString(left));
        co_await Engine::WaitSeconds(1.0f);
    }
}

// The explanation makes this popup step aside while it is open and brings it back on closing.
void StreakTournamentIntroductionView::UIEvent_OnInfoButtonPress() { TournamentViews::Create<StreakTournamentInformationView>(); }

void StreakTournamentIntroductionViewAnimator::OnPrepareAnimation(StreakTournamentIntroductionView* view) {
    if (!view->m_Campaign) throw std::runtime_error(StreakTournamentIntroductionView::NO_CAMPAIGN_ERROR);
    m_ContinueButton = view->m_ContinueButton;
    m_CloseButton = view->m_CloseButton;
    m_LivesElement = view->m_LivesElement;
    m_LivesPayoutIcon = view->m_LivesPayoutIcon;
    m_LivesPayoutTarget = view->m_LivesPayoutTarget;
    m_Bar = view->m_Bar;
    // With points to count, the buttons are locked here, so each way out of EntryRoutine after the
    // count has to unlock them.
    SetButtonsInteractable(view->ViewModel().ScoreEarned <= 0);
    if (auto* lives = m_LivesElement.Get()) lives->Owner().SetActive(false);
}

// The info button is not covered and stays usable during the count.
void StreakTournamentIntroductionViewAnimator::SetButtonsInteractable(bool value) {
    if (auto* b = m_ContinueButton.Get()) b->SetInteractable(value);
    if (auto* b = m_CloseButton.Get()) b->SetInteractable(value);
}

void StreakTournamentIntroductionViewAnimator::OnAnimateEntry() { StartCoroutine(EntryRoutine()); }

// Plays the entry in stages: the popup's own animation, the count, then the payout if the
// requirement is met. Each way out reports completion through InvokeEntryAnimationCompletion.
Engine::Coroutine StreakTournamentIntroductionViewAnimator::EntryRoutine() {
    if (PlayAnimation(DefaultEntryAnimationName))
        for (float t = 0; t < 0.25f; t += Engine::Time::DeltaTime()) co_await Engine::NextFrame{};
    StreakTournamentIntroductionView* view = View();
    const int earned = view ? view->ViewModel().ScoreEarned : 0;
    // Nothing was earned, so there is no count and no payout, whatever the score is.
    if (!view || earned <= 0) {
        InvokeEntryAnimationCompletion();
        co_return;
    }
    const int requirement = StreakTournamentCampaign::QualificationRequirement();
    const int score = view->m_Campaign->UserScore();
    const int origin = score - earned;
    const int target = std::clamp(score, 0, requirement);
    // The speed is constant, so a shorter stretch takes less time. With a requirement of 100, a
    // score of 80 and 30 earned, the bar runs from 50 to 80 in 0.45 s. With a score of 120 it runs
    // from 90 and stops at 100 after 0.15 s. A start at or beyond the requirement gives a duration
    // of zero or less, which skips the loop. The lower bound of 1 prevents a division by zero.
    const float duration = static_cast<float>(target - origin) * FULL_BAR_DURATION / static_cast<float>(std::max(1, requirement));
    for (float t = 0; t < duration; t += Engine::Time::DeltaTime()) {
        const float f = std::clamp(t / duration, 0.0f, 1.0f);
        const float value = static_cast<float>(origin) + static_cast<float>(target - origin) * f;
        // Rounding down shows a point only once the bar has reached it.
        if (auto* bar = m_Bar.Get()) bar->Show(value, static_cast<int>(std::floor(value)), requirement);
        co_await Engine::NextFrame{};
    }
    // The loop ends before the fraction is sure to reach 1, so the exact end value is drawn here.
    if (auto* bar = m_Bar.Get()) bar->Show(static_cast<float>(target), target, requirement);
    if (score < requirement) {
        SetButtonsInteractable(true);
        InvokeEntryAnimationCompletion();
        co_return;
    }
    RectTransform* icon = m_LivesPayoutIcon.Get();
    RectTransform* goal = m_LivesPayoutTarget.Get();
    // The badge and the prizes overlap in the layout, so one is shown as the other is hidden.
    if (auto* lives = m_LivesElement.Get()) lives->Owner().SetActive(true);
    if (auto* prizes = view->m_Prizes.Get()) prizes->SetActive(false);
    if (icon) {
        icon->Owner().SetActive(true);
        for (float t = 0; t < ICON_SCALING_DURATION; t += Engine::Time::DeltaTime()) {
            // Over 0.25 s the sine covers half a wave: the scale rises from 1 to 2 at 0.125 s and
            // falls back to 1.
            const float s = 1 + std::sin(4 * std::numbers::pi_v<float> * t);
            icon->GetTransform().SetLocalScale({s, s, 1});
            co_await Engine::NextFrame{};
        }
        // The last frame rarely lands on the end of the wave, so the scale is reset exactly.
        icon->GetTransform().SetLocalScale({1, 1, 1});
    }
    co_await Engine::WaitSeconds(0.1f);
    if (icon && goal) {
        const Engine::Vector3 from = icon->GetTransform().Position();
        const Engine::Vector3 to = goal->GetTransform().Position();
        // The control point of a quadratic curve, 3 units lower in y than the middle between start
        // and goal. The curve passes halfway to it, so the flight dips 1.5 units at its midpoint.
        const Engine::Vector3 mid{(from.x + to.x) / 2, (from.y + to.y) / 2 - 3, 0};
        for (float t = 0; t < ICON_POSITIONING_DURATION; t += Engine::Time::DeltaTime()) {
            float f = std::clamp(t / ICON_POSITIONING_DURATION, 0.0f, 1.0f);
            // Eases the flight in and out: a quarter of the time gives about 0.16 of the way, and
            // half the time gives half.
            f = f * f * (3 - 2 * f);
            const float a = (1 - f) * (1 - f), b = 2 * (1 - f) * f, c = f * f;
            icon->GetTransform().SetPosition({a * from.x + b * mid.x + c * to.x, a * from.y + b * mid.y + c * to.y, 0});
            co_await Engine::NextFrame{};
        }
        // The badge shows the same picture at the goal, so the heart seems to stay there when the
        // flying one disappears.
        icon->Owner().SetActive(false);
    }
    m_PayoutPlayed = true;
    // A missing callback is an error, but the buttons are unlocked and the entry reported complete
    // before the throw, so the popup can still be closed.
    if (!OnPayoutAnimationComplete) {
        SetButtonsInteractable(true);
        InvokeEntryAnimationCompletion();
        throw std::runtime_error(NO_PAYOUT_CALLBACK_ERROR);
    }
    // The reward is paid before the buttons unlock, so the player cannot use them to close the
    // popup ahead of the payment.
    OnPayoutAnimationComplete();
    SetButtonsInteractable(true);
    InvokeEntryAnimationCompletion();
}

} // namespace Velmora::UI
