#pragma once

#include "Code/Game/GameMode/Costs/IValueProvider.h"
#include "Code/Game/GameMode/Costs/EscalatingCost.h"

namespace Velmora::Game {

// Coin price of one wild card from the game screen's button: the range's base, raised by half the base per
// purchase, at most twice. An undone purchase lowers the count (it may go below 0; the price clamps at base).
class GameWildCardConsumableCostProvider : public IValueProvider<int> {
public:
    using CostRange = LevelRange;
    static constexpr int FALLBACK_COST = 4000;
    static constexpr int TREASURE_HUNT_FALLBACK = 2000;

    explicit GameWildCardConsumableCostProvider(int level);

    int Cost() const;
    int Value() const override { return Cost(); }
    int PurchaseCount = 0;
    // The undo of a wild-card purchase (bought or from the bank).
    void PerformUndoWildCardPurchase() { --PurchaseCount; }

    int CostForMainLevel(int level) const;
    int CostForTreasureHuntLevel(int level) const;

private:
    EscalatingCost m_Cost;
};

// Coin price of one undo: the range's base, raised by half the base per bought undo, at most twice.
class GameUndoConsumableCostProvider : public IValueProvider<int> {
public:
    using CostRange = LevelRange;
    static constexpr int FALLBACK_COST = 4000;
    static constexpr int TREASURE_HUNT_FALLBACK = 2000;

    explicit GameUndoConsumableCostProvider(int level);

    int Cost() const;
    int Value() const override { return Cost(); }
    int UndoCount = 0;

    int CostForMainLevel(int level) const;
    int CostForTreasureHuntLevel(int level) const;

private:
    EscalatingCost m_Cost;
};

} // namespace Velmora::Game
