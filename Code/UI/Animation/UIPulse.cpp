/*
 * Scales the object by a half sine of the time since the cycle's origin, relative to the scale
 * captured at start.
 */
#include "Code/UI/Animation/UIPulse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/Transform.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI::Animation {

namespace {
float Now() { return static_cast<float>(Engine::Time::TimeSinceStart()); }
} // namespace

void UIPulse::OnStart() {
    m_Started = true;
    // Every pulse multiplies this captured scale, so the swelling does not build up from frame to
    // frame.
    m_ScaleOrigin = GetTransform().LocalScale();
    if (m_Animate) m_TimeOrigin = Now();
}

void UIPulse::OnUpdate() {
    if (!m_Animate || !m_Started || m_PulseDuration <= 0) return;
    const float p = std::fmod(Now() - m_TimeOrigin, m_PulseDuration) / m_PulseDuration;
    // With the default linear curve and amount 0.5, a quarter of the way through gives sin(π/4) ≈
    // 0.71 and a scale factor of about 1.35; halfway gives the peak of 1.5.
    const float b = std::clamp(std::sin(m_PulseVelocity.Evaluate(p) * std::numbers::pi_v<float>), 0.0f, 1.0f);
    GetTransform().SetLocalScale(m_ScaleOrigin * (1 + m_PulseAmount * b));
}

void UIPulse::SetAnimate(bool animate) {
    m_Animate = animate;
    if (animate)
        m_TimeOrigin = Now();
    else
        GetTransform().SetLocalScale(m_ScaleOrigin);
}

} // namespace Velmora::UI::Animation
