/*
 * Adds to the shared consumable button a redraw on each wild-card deposit and a looping hop and
 * shine. The creation step fetches the bank, notes the resting position and subscribes; disabling
 * drops the subscription and enabling restores it. A press ends the attention routine through
 * CancelUserAttractionRoutine. Dimming, hopping and shining start from ConsumableRendererRoot(),
 * which may be a different object from the renderer's own.
 */
#include "Code/UI/Elements/ConsumableRenderers/WildcardConsumableRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Game/GameMode/Costs/GameConsumableCostProvider.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Effects/UIShine.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Elements {

namespace {
Engine::UI::UIShine* ShineOf(Engine::SceneObject& root) {
    // The root is tried first, then its children, because ConsumableButtonKit puts the shine on
    // the face below the root.
    if (auto* shine = root.GetComponent<Engine::UI::UIShine>()) return shine;
    return root.GetComponentInChildren<Engine::UI::UIShine>(true);
}
} // namespace

Engine::SceneObject& WildcardConsumableRenderer::ConsumableRendererRoot() {
    if (Engine::SceneObject* root = m_WildCardRendererRoot.Get()) return *root;
    return Owner();
}

void WildcardConsumableRenderer::SetCostProvider(Game::GameWildCardConsumableCostProvider* provider) {
    m_CostProvider = provider;
    UpdateRenderState();
}

int WildcardConsumableRenderer::GetConsumableCount() {
    return Data::ConsumableHandler::FetchConsumableCount<Data::WildCardConsumable>();
}

bool WildcardConsumableRenderer::GetPurchasableCost(int& cost) {
    return PriceFrom(m_CostProvider != nullptr, m_CostProvider ? m_CostProvider->Cost() : 0, cost);
}

void WildcardConsumableRenderer::OnCreateRenderer() {
    UIConsumableRenderer::OnCreateRenderer();
    m_ConsumableBank = &Data::ConsumableHandler::Fetch<Data::WildCardConsumable>();
    if (auto* rt = ConsumableRendererRoot().GetComponent<Engine::UI::RectTransform>()) m_PositionOrigin = rt->AnchoredPosition();
    Subscribe();
}

// The deposit subscription follows the button's enabled life, so a button hidden and shown again still
// follows the bank.
void WildcardConsumableRenderer::Subscribe() {
    // Both the creation step and OnEnable come here; the flag keeps that to one connection.
    if (!m_ConsumableBank || m_Subscribed) return;
    m_Subscribed = true;
    auto& deposited = m_ConsumableBank->OnDeposited;
    m_Deposited = Engine::ScopedConnection(deposited, deposited.AddKeyed(this, [this] { UpdateRenderState(); }));
}

void WildcardConsumableRenderer::OnEnable() {
    if (!m_ConsumableBank) return; // the creation step subscribes the first time
    Subscribe();
    // Deposits made while disabled triggered no redraw, so the count is caught up here.
    UpdateRenderState();
}

void WildcardConsumableRenderer::OnDisable() {
    m_Deposited.Disconnect();
    // Cleared together with the connection, or the next OnEnable would skip subscribing.
    m_Subscribed = false;
    if (auto* shine = ShineOf(ConsumableRendererRoot())) shine->SetEffectFactor(0);
}

void WildcardConsumableRenderer::OnConsumableButtonPress() {
    // The base handler raises its event first; the attention then ends whichever way the press
    // went.
    UIConsumableRenderer::OnConsumableButtonPress();
    CancelUserAttractionRoutine();
}

void WildcardConsumableRenderer::SetRootAlpha(float alpha) {
    if (auto* group = ConsumableRendererRoot().GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(alpha);
}

void WildcardConsumableRenderer::OnBecameAvailable() { SetRootAlpha(1); }
void WildcardConsumableRenderer::OnBecameUnavailable() { SetRootAlpha(UNAVAILABLE_ALPHA); }

void WildcardConsumableRenderer::BeginUserAttractionRoutine() {
    if (!ConsumableRendererRoot().ActiveInHierarchy() || !Owner().ActiveInHierarchy()) return;
    if (m_UserAttentionAttractionRoutine.Running()) return;
    m_UserAttentionAttractionRoutine = StartCoroutine(UserAttentionAttractionRoutine());
}

void WildcardConsumableRenderer::CancelUserAttractionRoutine() {
    if (!m_UserAttentionAttractionRoutine.Running()) return;
    m_UserAttentionAttractionRoutine.Stop();
    m_UserAttentionAttractionRoutine = {};
    if (auto* shine = ShineOf(ConsumableRendererRoot())) shine->SetEffectFactor(0);
}

Engine::Coroutine WildcardConsumableRenderer::UserAttentionAttractionRoutine() {
    // The routine lives across many frames, so it holds handles and checks them at each use
    // instead of keeping raw pointers.
    Engine::Handle<Engine::UI::UIShine> shine(ShineOf(ConsumableRendererRoot()));
    Engine::Handle<Engine::UI::RectTransform> rt(ConsumableRendererRoot().GetComponent<Engine::UI::RectTransform>());
    // The stored resting place is used, not the current position: a routine cancelled in mid-hop
    // leaves the button raised, and starting from there would lift it higher each time.
    const Engine::Vector2 start = m_PositionOrigin;
    const Engine::Vector2 peak = start + Engine::Vector2{0, ATTENTION_HOP};
    co_await Engine::WaitSeconds(ATTENTION_DELAY);
    for (;;) {
        co_await WaitForDurationWithCallback(ATTENTION_DURATION, [shine, rt, start, peak](float elapsed, float duration) {
            // A zero duration counts as finished, which avoids dividing by zero.
            const float p = duration > 0 ? elapsed / duration : 1.0f;
            if (auto* s = shine.Get()) s->SetEffectFactor(p);
            // Two quick hops up and back, each followed by a rest.
            const float lift = std::clamp(std::sin(p * 2.0f * 2.0f * std::numbers::pi_v<float>), 0.0f, 1.0f);
            // The sine makes two full turns and the clamp drops its negative halves. At p 0.125
            // the lift is 1, so the button is 20 units up; from 0.25 to 0.5 it rests at start; the
            // second peak comes at 0.625.
            if (auto* r = rt.Get()) r->SetAnchoredPosition(start + (peak - start) * lift);
        });
        co_await Engine::WaitSeconds(ATTENTION_REST);
    }
}

} // namespace Velmora::UI::Elements
