/*
 * Supplies the clips and coroutines that move the popup's reward icon and pop in its reward rows.
 * The flight clip writes a progress value, which a bound callback turns into a point on the Bezier
 * path, while the same clip scales the icon directly. Each public animation call starts a
 * coroutine and returns a wait on a shared flag that the coroutine raises at its end. The flags
 * are never lowered, so one instance serves one flight and one payout, in that order.
 */
#include "Code/Restoration/Views/RestorationAreaCompletePayoutViewAnimator.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Backend/Input.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
constexpr const char* PATH_PROGRESS = "m_PathProgress";
constexpr const char* ICON_PATH = "RewardIcon";

// Holds the flag jointly with the animator, so polling stays valid even if the animator is
// destroyed first.
class FlagWait : public IWaitCondition {
public:
    explicit FlagWait(std::shared_ptr<bool> flag) : m_Flag(std::move(flag)) {}
    bool KeepWaiting() override { return !*m_Flag; }

private:
    std::shared_ptr<bool> m_Flag;
};
} // namespace

void RestorationAreaCompletePayoutViewAnimator::AddStates(AnimatorController& controller) {
    // A controller without layers gets one here, because front() below needs it. An existing first
    // layer keeps its default state and gains the two new ones.
    if (controller.layers.empty()) controller.AddLayer("Base Layer").defaultState = "Idle";
    AnimatorLayerDef& layer = controller.layers.front();
    // The flight: along the path, eased out, the icon growing from the bar's size to its own.
    auto layout = std::make_shared<AnimationClip>(REWARD_LAYOUT_STATE, ICON_FLIGHT, false);
    std::vector<Keyframe> progress, scale;
    constexpr int KEYS = 12;
    for (int i = 0; i <= KEYS; ++i) {
        const float k = static_cast<float>(i) / KEYS;
        // The same eased value drives both curves, so place and size stay in step. Halfway in
        // time, at 0.4 s, OutQuad gives 0.75: the icon is three quarters along the path and at
        // scale 0.4 + 0.6 * 0.75 = 0.85.
        const float e = Easing::Evaluate(Ease::OutQuad, k);
        progress.push_back({k * ICON_FLIGHT, e});
        scale.push_back({k * ICON_FLIGHT, ICON_START_SCALE + (1 - ICON_START_SCALE) * e});
    }
    // This property has no meaning to the engine by itself. It takes effect through the float
    // binding made in OnPrepareAnimation, which must use the same name.
    layout->Curve("", PATH_PROGRESS, AnimationCurve(progress));
    layout->Curve(ICON_PATH, "scale.x", AnimationCurve(scale));
    layout->Curve(ICON_PATH, "scale.y", AnimationCurve(scale));
    // The opened gift makes way for its rows.
    auto reveal = std::make_shared<AnimationClip>(CONTENTS_REVEAL_STATE, CONTENTS_REVEAL, false);
    // Both keys are 0, so the icon is off from the first sample on, and the clip's length only
    // sets the pause before the rows.
    reveal->Curve(ICON_PATH, "active", AnimationCurve({{0, 0}, {CONTENTS_REVEAL, 0}}));
    layer.states.push_back({REWARD_LAYOUT_STATE, layout, 1.0f});
    layer.states.push_back({CONTENTS_REVEAL_STATE, reveal, 1.0f});
}

void RestorationAreaCompletePayoutViewAnimator::OnAnimateEntry() {
    // Shown at once: the dialog frame's own pop-in is not played.
    if (auto* group = Owner().GetComponent<CanvasGroup>()) group->SetAlpha(1);
    InvokeEntryAnimationCompletion();
}

// Tests the current frame only, so a release from before the wait began is not remembered.
WaitUntil RestorationAreaCompletePayoutViewAnimator::WaitForTap() {
    return WaitUntil([] { return Input::PrimaryReleasedThisFrame(); });
}

// Makes a new controller on each call, so rows don't share one. The "Idle" state has no clip and
// leaves the row's scale alone until "Layout" is played.
std::shared_ptr<AnimatorController> RestorationAreaCompletePayoutViewAnimator::EntryController() {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    auto pop = std::make_shared<AnimationClip>(ENTRY_LAYOUT_STATE, ENTRY_LAYOUT, false);
    // Grows past full size and settles: scale 1.08 at 0.14 s, then 1 at 0.2 s.
    const AnimationCurve grow({{0, 0}, {ENTRY_LAYOUT * 0.7f, 1.08f}, {ENTRY_LAYOUT, 1}});
    pop->Curve("", "scale.x", grow);
    pop->Curve("", "scale.y", grow);
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({ENTRY_LAYOUT_STATE, pop, 1.0f});
    return ctl;
}

void RestorationAreaCompletePayoutViewAnimator::OnPrepareAnimation(RestorationAreaCompletePayoutView*) {
    if (Animator* animator = ViewAnimator()) {
        // The animator keeps this callback, so it captures a handle rather than a bare pointer and
        // does nothing once this component is gone.
        Handle<RestorationAreaCompletePayoutViewAnimator> self(this);
        animator->BindFloat(PATH_PROGRESS, [self](float v) {
            if (auto* a = self.Get()) {
                a->m_PathProgress = v;
                a->PlaceIcon();
            }
        });
    }
}

// Runs each time the clip writes the progress. It does nothing until both the icon and the path
// are set, and keeps the icon at depth 0 whatever the path returns.
void RestorationAreaCompletePayoutViewAnimator::PlaceIcon() {
    RectTransform* icon = m_RewardIconTransform.Get();
    Animation::UIBezier* path = m_RewardIconPath.Get();
    if (!icon || !path) return;
    const Vector3 at = path->Evaluate(m_PathProgress);
    icon->Owner().GetTransform().SetPosition({at.x, at.y, 0});
}

std::shared_ptr<IWaitCondition> RestorationAreaCompletePayoutViewAnimator::RewardIconLayoutAnimation() {
    StartCoroutine(LayoutRoutine());
    return std::make_shared<FlagWait>(m_LayoutComplete);
}

Coroutine RestorationAreaCompletePayoutViewAnimator::LayoutRoutine() {
    // From where the icon stands now (on the task log's bar), up and over to its place in the popup.
    if (RectTransform* icon = m_RewardIconTransform.Get(); icon && m_RewardIconPath) {
        const Vector3 from = icon->Owner().GetTransform().Position();
        const Vector3 to = m_RewardIconPath->AnchorC();
        m_RewardIconPath->SetAnchorA(from);
        // The middle anchor lies halfway across and 260 above the higher end, so the icon arcs
        // over both. From (200, 900) to (500, 600) it is (350, 1160).
        m_RewardIconPath->SetAnchorB({(from.x + to.x) * 0.5f, std::max(from.y, to.y) + PATH_RISE, 0});
    }
    // A missing state is logged, but the flag below is still raised, so the popup moves on to its
    // tap instead of waiting forever.
    if (PlayAnimation(REWARD_LAYOUT_STATE)) {
        auto wait = std::make_shared<WaitForAnimation>(ViewAnimator());
        co_await wait;
    } else {
        Log::Error("can't play pathing animation as no layer named 'Reward Layout' was found");
    }
    *m_LayoutComplete = true;
}

std::shared_ptr<IWaitCondition> RestorationAreaCompletePayoutViewAnimator::ContentsPayoutAnimation(
    const std::vector<std::shared_ptr<Data::Rewards::RewardableItem>>& contents) {
    if (contents.empty()) throw std::runtime_error(NO_CONTENTS_ERROR);
    RectTransform* layout = m_PayoutEntryLayout.Get();
    // Centres the column of rows, then shifts it up by 20. Three rewards give top = 120 and rows
    // at y = 140, 20 and -100.
    const float top = (static_cast<float>(contents.size()) - 1) * ROW_HEIGHT * 0.5f;
    for (size_t i = 0; i < contents.size() && layout; ++i) {
        // A null reward gets no row, but its place stays empty because positions follow the index
        // in the list.
        if (!contents[i]) continue;
        auto* row = ViewKit::Centred("Reward", layout, {0, top - static_cast<float>(i) * ROW_HEIGHT + 20}, {520, 110});
        ViewKit::Panel(row, Palette::PANEL_SHADE, 40, false);
        auto* entry = row->Owner().AddComponent<RestorationAreaCompletePayoutViewPayoutEntry>();
        auto* iconRt = ViewKit::Box("Icon", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {96, 96});
        entry->m_PayoutIconRenderer = iconRt->Owner().AddComponent<Engine::UI::Image>();
        entry->m_PayoutIconRenderer->SetPreserveAspect(true);
        entry->m_PayoutIconRenderer->SetRaycastTarget(false);
        auto* amount = ViewKit::Box("Amount", row, {0, 0}, {1, 1}, {0.5f, 0.5f}, {60, 0}, {-160, 0});
        entry->m_PayoutAmountText = ViewKit::Text(amount, "", 54, Palette::TEXT_DARK, TextAnchor::MiddleLeft, true);
        entry->SetReward(*contents[i]);
        // Waits unseen until its "Layout" pops it in.
        row->Owner().GetTransform().SetLocalScale({0, 0, 1});
        auto* rowAnimator = row->Owner().AddComponent<Animator>();
        rowAnimator->SetController(EntryController());
        // Kept off so that no state runs on the row before its turn; ContentsRoutine switches it
        // on.
        rowAnimator->SetEnabled(false);
        m_Entries.push_back(entry);
    }
    // Started after all rows exist, since the routine walks m_Entries across several frames and
    // the list must not grow under it.
    StartCoroutine(ContentsRoutine());
    return std::make_shared<FlagWait>(m_ContentsPayoutComplete);
}

Coroutine RestorationAreaCompletePayoutViewAnimator::ContentsRoutine() {
    if (PlayAnimation(CONTENTS_REVEAL_STATE))
        co_await WaitSeconds(CONTENTS_REVEAL);
    else
        Log::Error("can't play contents animation as no layer named 'Contents Reveal' was found");
    for (auto* entry : m_Entries) {
        if (auto* animator = entry->Owner().GetComponent<Animator>()) {
            animator->SetEnabled(true);
            animator->Play(ENTRY_LAYOUT_STATE, 0, 0.0f);
        }
        // Shorter than the 0.2 s pop, so neighbouring rows overlap: a row starts while the three
        // before it are still growing.
        co_await WaitSeconds(ENTRY_SPACING);
    }
    // Set 0.05 s after the last row starts, so that row may still be growing when ContentsLaidOut
    // turns true.
    m_ContentsLaidOut = true;
    co_await WaitForTap();
    *m_ContentsPayoutComplete = true;
    co_await NextFrame{};
}

} // namespace Velmora::UI
