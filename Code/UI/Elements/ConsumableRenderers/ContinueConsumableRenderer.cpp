/*
 * Feeds the shared button logic with the continue bank's count and the continuation price; drawing
 * and press handling stay in UIConsumableRenderer.
 */
#include "Code/UI/Elements/ConsumableRenderers/ContinueConsumableRenderer.h"

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Game/GameMode/Costs/GameContinuationCostProvider.h"

namespace Velmora::UI::Elements {

void ContinueConsumableRenderer::SetCostProvider(Game::GameContinuationCostProvider* provider) {
    m_CostProvider = provider;
    UpdateRenderState();
}

int ContinueConsumableRenderer::GetConsumableCount() {
    return Data::ConsumableHandler::FetchConsumableCount<Data::ContinueConsumable>();
}

bool ContinueConsumableRenderer::GetPurchasableCost(int& cost) {
    // Without a provider the 0 is only a filler, since PriceFrom then answers false.
    return PriceFrom(m_CostProvider != nullptr, m_CostProvider ? m_CostProvider->Cost() : 0, cost);
}

} // namespace Velmora::UI::Elements
