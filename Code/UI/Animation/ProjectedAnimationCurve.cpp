/*
 * Finds a point on the straight line, then shifts it within the xy plane by the curve's height; z
 * just runs linearly between the ends.
 */
#include "Code/UI/Animation/ProjectedAnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::UI::Animation {

Engine::Vector3 ProjectedAnimationCurve::LineDirection() const {
    const Engine::Vector3 d = m_P1 - m_P0;
    const float length = d.Length();
    return length > 1e-5f ? d / length : Engine::Vector3{};
}

float ProjectedAnimationCurve::ProjectionAngle() const {
    return m_ProjectionAngle * std::numbers::pi_v<float> / 180.0f;
}

Engine::Vector3 ProjectedAnimationCurve::Evaluate(float t) const {
    const Engine::Vector3 direction = LineDirection();
    // Travel along +x has angle 0, so the default 90 degrees gives -90 and a positive height bends
    // towards -y.
    const float theta = std::atan2(direction.y, direction.x) - ProjectionAngle();
    // The curve receives t unclamped, unlike the position along the line.
    const float h = m_ProjectionCurve.Evaluate(t) * Magnitude() * m_ProjectionHeight;
    const float c = std::clamp(t, 0.0f, 1.0f);
    const Engine::Vector3 along = m_P0 + (m_P1 - m_P0) * c;
    return {along.x + std::cos(theta) * h, along.y + std::sin(theta) * h, m_P0.z + c * (m_P1.z - m_P0.z)};
}

} // namespace Velmora::UI::Animation
