#pragma once
#include "Code/Restoration/Runtime/RestorationSceneAction.h"
#include "Engine/Animation/AnimationCurve.h"

namespace Velmora::Restoration::Playback {

// Moves the scene's view back to the centre at its resting size; completes 0.35 s after the zoom.
class RestorationZoomOutAction : public RestorationSceneAction {
public:
    float m_ZoomDuration = 1;
    Engine::AnimationCurve m_ZoomInterpolation = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    void OnInvoked(RestorationScene& scene) override;
};

} // namespace Velmora::Restoration::Playback
