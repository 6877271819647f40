/*
 * Plays a one-off wave over the shelf's buttons. AttentionRoutine waits, collects the child
 * objects that carry a HubViewPromoButton and starts one ButtonWave coroutine per button at fixed
 * intervals, so waves can overlap. The total duration is split evenly between the buttons. A new
 * call to AnimateAttentionAttraction first stops a routine that is still running.
 */
#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButtonShelfAnimator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButton.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

namespace {
constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 200;
} // namespace

void HubViewPromoButtonShelfAnimator::AnimateAttentionAttraction() {
    CancelAttentionAttraction();
    m_AttentionAttractionRoutine = StartCoroutine(AttentionRoutine());
}

void HubViewPromoButtonShelfAnimator::CancelAttentionAttraction() {
    if (m_AttentionAttractionRoutine.Running()) m_AttentionAttractionRoutine.Stop();
}

Engine::Coroutine HubViewPromoButtonShelfAnimator::AttentionRoutine() {
    co_await Engine::WaitSeconds(m_Delay);
    // Handles, not raw pointers: a button can be destroyed during the waits below and is then
    // skipped.
    std::vector<Engine::Handle<Engine::SceneObject>> buttons;
    for (auto* child : Owner().Children())
        if (child->GetComponent<HubViewPromoButton>()) buttons.emplace_back(child);
    if (buttons.empty()) co_return;
    // Five buttons share the default 1 s as 0.2 s each.
    const float time = m_Duration / static_cast<float>(buttons.size());
    for (auto& button : buttons) {
        if (button) StartCoroutine(ButtonWave(button, time));
        co_await Engine::WaitSeconds(m_DelayPerButton);
    }
}

Engine::Coroutine HubViewPromoButtonShelfAnimator::ButtonWave(Engine::Handle<Engine::SceneObject> button, float time) {
    if (!button || time <= 0) co_return;
    const Engine::Vector3 src = button->GetTransform().LocalPosition();
    const Engine::Vector3 right = button->GetTransform().LocalRotation() * Engine::Vector3{1, 0, 0};
    // The distance is in world units; the canvas lays out 200 units to one.
    const Engine::Vector3 dst = src - right * (m_Distance * CANVAS_UNITS_PER_WORLD_UNIT);
    float elapsed = 0;
    while (elapsed < time) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        if (!button) co_return;
        // Only the first half of the sine is positive: with 0.2 s the button is fully out at 0.05
        // s, home at 0.1 s and still until the end.
        const float a = std::clamp(std::sin(2.0f * 3.14159265f * elapsed / time), 0.0f, 1.0f);
        button->GetTransform().SetLocalPosition(src + (dst - src) * a);
    }
    // The last frame can overshoot: at 1.1 times the length the sine gives about 0.59 again, so
    // the resting position is set exactly.
    if (button) button->GetTransform().SetLocalPosition(src);
}

} // namespace Velmora::UI
