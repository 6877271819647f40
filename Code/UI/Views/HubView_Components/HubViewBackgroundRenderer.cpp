/*
 * Turns a direction and a strength into one shared offset and places each collected background
 * layer at that offset times its own amount. The sway writes the direction during update and the
 * renderer applies it in late update, so the layers show the value of the same frame.
 */
#include "Code/UI/Views/HubView_Components/HubViewBackgroundRenderer.h"

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

namespace {
constexpr float PI = 3.14159265358979f;
}

void HubViewBackgroundRendererLayer::ApplyParallax(float directionX, float directionY) {
    const Engine::Vector3 p = GetTransform().LocalPosition();
    const float unit = HubViewBackgroundRenderer::WORLD_UNIT;
    GetTransform().SetLocalPosition({directionX * m_ParallaxAmount * unit, directionY * m_ParallaxAmount * unit, p.z});
}

void HubViewBackgroundRenderer::CollectLayers() {
    m_Layers.clear();
    for (auto* layer : Owner().GetComponentsInChildren<HubViewBackgroundRendererLayer>(true)) m_Layers.emplace_back(layer);
}

void HubViewBackgroundRenderer::Shift(float direction, float strength, float& x, float& y) {
    const float s = strength * STRENGTH;
    x = direction * s;
    // The absolute sine lets y keep the sign of the direction, as x does: direction 10 at strength
    // 1 gives x 0.15 and y about 0.13, which a layer of amount 1 turns into positions 30 and 26.
    y = s * direction * 5 * std::fabs(std::sin(direction * PI / 180));
}

void HubViewBackgroundRenderer::ApplyParallax() {
    if (m_Layers.empty()) return;
    // m_Applied lets the first pass through even when the values equal the initial zeros.
    if (m_Applied && m_AppliedDirection == m_ParralaxDirection && m_AppliedStrength == m_ParralaxStrength) return;
    m_Applied = true;
    m_AppliedDirection = m_ParralaxDirection;
    m_AppliedStrength = m_ParralaxStrength;
    float x = 0, y = 0;
    Shift(m_ParralaxDirection, m_ParralaxStrength, x, y);
    for (auto& handle : m_Layers)
        if (auto* layer = handle.Get()) layer->ApplyParallax(x, y);
}

void HubViewBackgroundSway::OnUpdate() {
    m_Time += Engine::Time::DeltaTime();
    auto* renderer = Owner().GetComponent<HubViewBackgroundRenderer>();
    if (m_Time >= m_Duration) {
        // Set to exactly 0, since the last frame can step past the duration, where the damping
        // factor would turn negative.
        if (renderer) renderer->m_ParralaxDirection = 0;
        SetEnabled(false);
        return;
    }
    if (renderer) renderer->m_ParralaxDirection = m_Amplitude * std::sin(2 * PI * m_Time / m_Period) * (1 - m_Time / m_Duration);
}

} // namespace Velmora::UI
