#pragma once
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector.h"

namespace Velmora::UI::Animation {

// Swells its object and back once per duration, along a half sine shaped by the velocity curve.
class UIPulse : public Engine::Component {
public:
    bool m_Animate = true;
    float m_TimeOrigin = 0;
    Engine::Vector3 m_ScaleOrigin{1, 1, 1};
    float m_PulseAmount = 0.5f;
    float m_PulseDuration = 1;
    Engine::AnimationCurve m_PulseVelocity = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    bool Animate() const { return m_Animate; }
    // true restarts the cycle; false snaps the object back to the scale it had on its first frame.
    void SetAnimate(bool animate);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool m_Started = false;
};

} // namespace Velmora::UI::Animation
