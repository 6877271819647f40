#pragma once
#include <functional>

#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutView.h"
#include "Code/UI/Animation/UIBezier.h"
#include "Code/UI/Animation/UIBezierAnimator.h"
#include "Code/UI/UIViewAnimator.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Animation {

// The level climb's payout popup. Prepared, the chest stands on the climb widget's chest, where its path
// starts. The entry completes at once; the payout flies the chest along its path into the middle (its
// "Payout" state drives the progress, the path mover places it), opens it, shows what it held and, a second
// later, raises OnPayoutAnimationComplete. The exit fades the popup out.
class LevelClimbCampaignPayoutViewAnimator : public UIViewAnimatorOf<LevelClimbCampaignPayoutView> {
public:
    static constexpr float FLIGHT_DURATION = 0.6f;
    static constexpr float CONTENT_FADE_DURATION = 0.25f;
    static constexpr float COMPLETE_DELAY = 1.0f;
    static constexpr float START_SCALE = 0.35f;
    // How far above the higher end the path bows.
    static constexpr float PATH_RISE = 300;
    static constexpr const char* PAYOUT_STATE = "Payout";

    Engine::Handle<Engine::UI::RectTransform> m_IconTransform;
    Engine::Handle<UIBezier> m_Path;
    Engine::Handle<UIBezierAnimator> m_PathMover;
    Engine::Handle<Engine::Animator> m_ChestAnimator;
    Engine::Handle<Engine::UI::Image> m_ChestRenderer;
    Engine::Handle<Engine::SceneObject> m_Content;

    std::function<void()> OnPayoutAnimationComplete;

    void BeginPayoutAnimation();
    // The chest's flight state machine, built for the template.
    static std::shared_ptr<Engine::AnimatorController> ChestController();

protected:
    void OnPrepareAnimation(LevelClimbCampaignPayoutView* view) override;
    void OnAnimateEntry() override { InvokeEntryAnimationCompletion(); }
    void OnAnimateExit() override;

private:
    Engine::Coroutine PayoutAnimation();

    // The chest's place in the middle of the popup, where the flight ends.
    Engine::Vector3 m_Target{};
};

} // namespace Velmora::UI::Animation
