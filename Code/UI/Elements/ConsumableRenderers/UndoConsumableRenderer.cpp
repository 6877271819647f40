/*
 * Feeds the shared button logic with the undo bank's count and the undo price; drawing and press
 * handling stay in UIConsumableRenderer.
 */
#include "Code/UI/Elements/ConsumableRenderers/UndoConsumableRenderer.h"

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Game/GameMode/Costs/GameConsumableCostProvider.h"

namespace Velmora::UI::Elements {

void UndoConsumableRenderer::SetCostProvider(Game::GameUndoConsumableCostProvider* provider) {
    // Passing null removes the price, so with no undo owned the button shows 0.
    m_CostProvider = provider;
    UpdateRenderState();
}

int UndoConsumableRenderer::GetConsumableCount() {
    return Data::ConsumableHandler::FetchConsumableCount<Data::UndoConsumable>();
}

bool UndoConsumableRenderer::GetPurchasableCost(int& cost) {
    return PriceFrom(m_CostProvider != nullptr, m_CostProvider ? m_CostProvider->Cost() : 0, cost);
}

} // namespace Velmora::UI::Elements
