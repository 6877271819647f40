#pragma once
#include "Code/UI/Elements/ConsumableRenderers/UIConsumableRenderer.h"

namespace Velmora::Game {
class GameUndoConsumableCostProvider;
}

namespace Velmora::UI::Elements {

// The game screen's undo button: the undo bank's count, or the undo's coin price.
class UndoConsumableRenderer : public UIConsumableRenderer {
public:
    Game::GameUndoConsumableCostProvider* CostProvider() const { return m_CostProvider; }
    void SetCostProvider(Game::GameUndoConsumableCostProvider* provider);

    int GetConsumableCount() override;
    bool GetPurchasableCost(int& cost) override;

private:
    Game::GameUndoConsumableCostProvider* m_CostProvider = nullptr;
};

} // namespace Velmora::UI::Elements
