/*
 * Decides what a consumable button shows and what a press asks for. Subclasses supply the owned
 * count and the price; UpdateRenderState turns them into a look, and OnConsumableButtonPress into
 * one of three events. Nothing here watches the bank or the price, so a change to either needs
 * another UpdateRenderState call to become visible.
 */
#include "Code/UI/Elements/ConsumableRenderers/UIConsumableRenderer.h"

#include <string>

#include "Code/Data/BalanceData.h"

namespace Velmora::UI::Elements {

Engine::UI::Button* UIConsumableRenderer::ConsumableButton() {
    // The flag makes a failed lookup final, so an object without a button is not searched on every
    // call.
    if (!m_ConsumableButton && !m_ButtonLookedUp) {
        m_ButtonLookedUp = true;
        m_ConsumableButton.Reset(Owner().GetComponent<Engine::UI::Button>());
    }
    return m_ConsumableButton.Get();
}

void UIConsumableRenderer::OnCreateRenderer() {
    if (Engine::UI::Button* button = ConsumableButton())
        button->onClick.AddKeyed(this, [this] { OnConsumableButtonPress(); });
    UpdateRenderState();
}

bool UIConsumableRenderer::PriceFrom(bool hasProvider, int providerCost, int& cost) {
    cost = 0;
    if (!hasProvider) return false;
    cost = providerCost;
    // The data source receives the provider's price in cost and may overwrite it or refuse;
    // without a provider it is not asked.
    if (m_DataSource) return m_DataSource->GetPurchasableCost(cost);
    return true;
}

void UIConsumableRenderer::UpdateRenderState() {
    int cost = 0;
    // The order sets the priority: free hides an owned count, and an owned count hides the price.
    // With neither count nor price, the badge shows 0.
    if (m_RenderFree) {
        RenderFree();
    } else if (const int count = GetConsumableCount(); count > 0) {
        RenderConsumable(count);
    } else if (GetPurchasableCost(cost)) {
        RenderPurchasable(cost);
    } else {
        RenderConsumable(0);
    }
    if (Engine::UI::Button* button = ConsumableButton()) button->SetInteractable(m_Available);
}

void UIConsumableRenderer::RenderConsumable(int count) {
    if (auto* state = m_RenderStateConsumable.Get()) state->SetActive(true);
    if (auto* state = m_RenderStatePurchasable.Get()) state->SetActive(false);
    if (auto* label = m_LabelConsumableCount.Get()) label->SetText(std::to_string(count));
}

void UIConsumableRenderer::RenderPurchasable(int cost) {
    if (auto* state = m_RenderStatePurchasable.Get()) state->SetActive(true);
    if (auto* state = m_RenderStateConsumable.Get()) state->SetActive(false);
    if (auto* label = m_LabelPurchasableCost.Get()) label->SetText(std::to_string(cost));
    // RenderFree hides the coin, so going back to a price has to show it again.
    if (auto* icon = m_IconPurchasableCoin.Get()) icon->Owner().SetActive(true);
}

void UIConsumableRenderer::RenderFree() {
    if (auto* state = m_RenderStateConsumable.Get()) state->SetActive(false);
    if (auto* state = m_RenderStatePurchasable.Get()) state->SetActive(true);
    if (auto* label = m_LabelPurchasableCost.Get()) label->SetText(FREE_TEXT);
    if (auto* icon = m_IconPurchasableCoin.Get()) icon->Owner().SetActive(false);
}

void UIConsumableRenderer::OnConsumableButtonPress() {
    int cost = 0;
    const UIConsumableRendererEvent* chosen = &OnUnableToPurchase;
    if (GetConsumableCount() > 0)
        chosen = &OnWantsConsumeViaConsumableBank;
    else if (GetPurchasableCost(cost) && Data::BalanceData::CanWithdraw(Data::BalanceType::Coins, cost))
        chosen = &OnWantsConsumeViaPurchase;
    // Listeners run before the refresh, so a count or price they change during the event is drawn
    // at once.
    if (!chosen->Empty()) chosen->Raise(*this);
    UpdateRenderState();
}

void UIConsumableRenderer::SetAvailable(bool value) {
    m_Available = value;
    // The flag is already set here, so an override of either hook can read Available().
    if (value) OnBecameAvailable();
    else OnBecameUnavailable();
    UpdateRenderState();
}

void UIConsumableRenderer::RenderAsFree(bool value) {
    m_RenderFree = value;
    UpdateRenderState();
}

} // namespace Velmora::UI::Elements
