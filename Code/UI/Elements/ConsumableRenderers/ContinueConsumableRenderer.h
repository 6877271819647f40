#pragma once
#include "Code/UI/Elements/ConsumableRenderers/UIConsumableRenderer.h"

namespace Velmora::Game {
class GameContinuationCostProvider;
}

namespace Velmora::UI::Elements {

// The out-of-cards screen's continue button: the continue bank's count, or the continue's coin price.
class ContinueConsumableRenderer : public UIConsumableRenderer {
public:
    Game::GameContinuationCostProvider* CostProvider() const { return m_CostProvider; }
    void SetCostProvider(Game::GameContinuationCostProvider* provider);

    int GetConsumableCount() override;
    bool GetPurchasableCost(int& cost) override;

private:
    Game::GameContinuationCostProvider* m_CostProvider = nullptr;
};

} // namespace Velmora::UI::Elements
