#pragma once
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector.h"

namespace Velmora::UI::Animation {

// A straight line from P0 to P1 bent sideways by a curve: with the default angle of 90 degrees the bend
// points to the right of the direction of travel, as high as the curve × length × height.
class ProjectedAnimationCurve : public Engine::Component {
public:
    Engine::Vector3 m_P0{}, m_P1{};
    Engine::AnimationCurve m_ProjectionCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float m_ProjectionAngle = 90;
    float m_ProjectionHeight = 0.5f;

    Engine::Vector3 Evaluate(float t) const;
    // P1 − P0 normalised, or zero when the points (nearly) coincide.
    Engine::Vector3 LineDirection() const;
    float Magnitude() const { return (m_P1 - m_P0).Length(); }
    // In radians.
    float ProjectionAngle() const;
};

} // namespace Velmora::UI::Animation
