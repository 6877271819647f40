/*
 * Plays the payout popup's sequence: the chest flies in along a curve, opens, and its rewards fade
 * in. OnPrepareAnimation sets the path and the starting pose, and has to run before
 * PayoutAnimation, which relies on the m_Target recorded there. ChestController supplies the clip
 * that drives the flight. After the fade and a delay the coroutine calls
 * OnPayoutAnimationComplete, which is what lets the view close.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutViewAnimator.h"

#include <algorithm>
#include <memory>

#include "Code/Graphics/ChestArt.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI::Animation {

// The chest's flight: its progress along the path eases in and out while it grows from the widget's chest
// size, overshooting a little, to its own.
std::shared_ptr<Engine::AnimatorController> LevelClimbCampaignPayoutViewAnimator::ChestController() {
    auto ctl = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    constexpr float T = FLIGHT_DURATION;
    auto payout = std::make_shared<Engine::AnimationClip>(PAYOUT_STATE, T, false);
    std::vector<Engine::Keyframe> progress, scale;
    constexpr int KEYS = 12;
    // Samples both easings at 13 evenly spaced keys, from k = 0 to exactly 1, so the last key
    // falls on the clip's end. At i = 6, k is 0.5: the key sits at half the duration with progress
    // 0.5, the midpoint of InOutSine. OutBack runs past 1 before settling, which gives the scale
    // its overshoot.
    for (int i = 0; i <= KEYS; ++i) {
        const float k = static_cast<float>(i) / KEYS;
        progress.push_back({k * T, Engine::Easing::Evaluate(Engine::Ease::InOutSine, k)});
        scale.push_back({k * T, START_SCALE + (1 - START_SCALE) * Engine::Easing::Evaluate(Engine::Ease::OutBack, k)});
    }
    payout->Curve("", "m_Progress", Engine::AnimationCurve(progress));
    payout->Curve("", "scale.x", Engine::AnimationCurve(scale));
    payout->Curve("", "scale.y", Engine::AnimationCurve(scale));
    // The default state has no clip, so the chest waits in its prepared pose until the payout
    // state is played.
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({PAYOUT_STATE, payout, 1.0f});
    return ctl;
}

void LevelClimbCampaignPayoutViewAnimator::OnPrepareAnimation(LevelClimbCampaignPayoutView* view) {
    Engine::UI::RectTransform* rt = m_IconTransform.Get();
    UIBezier* path = m_Path.Get();
    if (!rt || !path) return;
    Engine::Transform& t = rt->Owner().GetTransform();
    // Recorded before the chest is moved to its start, as its laid-out position is where the
    // flight ends.
    m_Target = t.Position();
    // From the widget's chest, up and over to the middle.
    const Engine::UI::RectTransform* icon = view->ViewModel().Icon.Get();
    // Without an icon the flight starts and ends at the target.
    const Engine::Vector3 from = icon ? icon->Owner().GetTransform().Position() : m_Target;
    path->SetAnchorA(from);
    // The middle anchor lies halfway across and PATH_RISE above the higher end: from (100, 200) to
    // (500, 600) it is x = 300, y = 600 + PATH_RISE.
    path->SetAnchorB({(from.x + m_Target.x) / 2, std::max(from.y, m_Target.y) + PATH_RISE, 0});
    path->SetAnchorC(m_Target);
    t.SetPosition(from);
    // The same scale as the clip's first key, so the size does not jump when the flight begins.
    t.SetLocalScale({START_SCALE, START_SCALE, 1});
}

// Completion is reported from the end of the fade, not when the exit starts.
void LevelClimbCampaignPayoutViewAnimator::OnAnimateExit() {
    FadeOut(DefaultFadeDuration, [this] { InvokeExitAnimationCompletion(); });
}

void LevelClimbCampaignPayoutViewAnimator::BeginPayoutAnimation() { StartCoroutine(PayoutAnimation()); }

Engine::Coroutine LevelClimbCampaignPayoutViewAnimator::PayoutAnimation() {
    // A missing part skips just the flight. The chest still opens, the rewards still appear and
    // the completion is still reported, so the popup can be closed.
    if (m_IconTransform && m_Path && m_ChestAnimator) {
        // The chest's mover binds to its animation on its first frame.
        co_await Engine::NextFrame{};
        if (m_ChestAnimator && m_ChestAnimator->Play(PAYOUT_STATE, 0, 0.0f)) {
            auto wait = std::make_shared<WaitForAnimation>(m_ChestAnimator.Get());
            co_await wait;
        }
        // Sets the final pose outright, so the chest ends at its target in full size even if the
        // clip could not be played.
        if (Engine::UI::RectTransform* r = m_IconTransform.Get()) {
            r->Owner().GetTransform().SetPosition(m_Target);
            r->Owner().GetTransform().SetLocalScale({1, 1, 1});
        }
    }
    if (auto* chest = m_ChestRenderer.Get()) chest->SetSprite(ViewKit::PaintedSquare(360, Graphics::ChestArt::Open));
    // The alpha is written before the exit test, so the last value is exactly 1: half of
    // CONTENT_FADE_DURATION gives 0.5, and any overrun is clamped. The loop keeps its timing even
    // when the content is gone.
    for (float elapsed = 0;; elapsed += Engine::Time::DeltaTime()) {
        const float k = std::clamp(elapsed / CONTENT_FADE_DURATION, 0.0f, 1.0f);
        if (auto* c = m_Content.Get())
            if (auto* group = c->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(k);
        if (k >= 1) break;
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitSeconds(COMPLETE_DELAY);
    if (OnPayoutAnimationComplete) OnPayoutAnimationComplete();
}

} // namespace Velmora::UI::Animation
