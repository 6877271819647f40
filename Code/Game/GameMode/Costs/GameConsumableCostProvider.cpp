/*
 * Supplies the price tables for wild cards and undos and leaves the arithmetic to EscalatingCost,
 * passing in a public counter that code outside these classes raises.
 */
#include "Code/Game/GameMode/Costs/GameConsumableCostProvider.h"

namespace Velmora::Game {

// Divisor 2 makes each step half the base: when level 20 is priced, the cost runs 3000, 4500,
// 6000.
GameWildCardConsumableCostProvider::GameWildCardConsumableCostProvider(int level)
    : m_Cost({{1, 13, 1500}, {14, 64, 3000}, {65, 105, 4500}, {106, 9999, 6000}}, {{1, 9, 1500}, {10, 10, 3000}},
             FALLBACK_COST, TREASURE_HUNT_FALLBACK, 2, level) {}

int GameWildCardConsumableCostProvider::Cost() const { return m_Cost.At(PurchaseCount); }
// Gives the table price for the level passed in, whatever PurchaseCount is.
int GameWildCardConsumableCostProvider::CostForMainLevel(int level) const { return m_Cost.ForMainLevel(level); }
int GameWildCardConsumableCostProvider::CostForTreasureHuntLevel(int level) const { return m_Cost.ForTreasureHuntLevel(level); }

GameUndoConsumableCostProvider::GameUndoConsumableCostProvider(int level)
    : m_Cost({{1, 13, 100}, {14, 64, 200}, {65, 105, 300}, {106, 9999, 400}}, {{1, 9, 100}, {10, 10, 100}},
             FALLBACK_COST, TREASURE_HUNT_FALLBACK, 2, level) {}

// Computed on each call, so a change to UndoCount shows in the next price.
int GameUndoConsumableCostProvider::Cost() const { return m_Cost.At(UndoCount); }
int GameUndoConsumableCostProvider::CostForMainLevel(int level) const { return m_Cost.ForMainLevel(level); }
int GameUndoConsumableCostProvider::CostForTreasureHuntLevel(int level) const { return m_Cost.ForTreasureHuntLevel(level); }

} // namespace Velmora::Game
