#pragma once
#include "Code/Restoration/Runtime/Actions/RestorationTargetedAction.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Restoration::Playback {

class RestorationSceneCamera;

// Moves the scene's view onto the target and closes in, keeping the zoomed view inside the view it
// started from; completes 0.35 s after the zoom.
class RestorationZoomFocusObjectAction : public RestorationTargetedAction {
public:
    static constexpr float SETTLE_DELAY = 0.35f;
    static constexpr float MAX_DURATION = 3.5f;
    float m_ZoomAmount = 0.6f;
    float m_ZoomDuration = 1;
    Engine::AnimationCurve m_ZoomInterpolation = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    float ZoomAmount() const;
    float ZoomDuration() const;
    void OnInvoked(RestorationScene& scene) override;

    // One zoom of the view from its current size and centre to the given ones over `duration` seconds.
    static Engine::Coroutine Zoom(std::shared_ptr<RestorationSceneAction> action, RestorationSceneCamera* camera,
                                  float endSize, Engine::Vector3 endPosition, float duration,
                                  Engine::AnimationCurve curve);
};

} // namespace Velmora::Restoration::Playback
