#include "Code/Game/GameMode/Costs/GameConsumableCostProvider.h"

#include <algorithm>

namespace Velmora::Game {

namespace {
int Escalated(int base, int count) { return base + std::min(std::max(count, 0), 2) * (base / 2); }
} // namespace

GameWildCardConsumableCostProvider::GameWildCardConsumableCostProvider(int level)
    : m_CostRangesMain{{1, 13, 1500}, {14, 64, 3000}, {65, 105, 4500}, {106, 9999, 6000}},
      m_CostRangesTreasureHunt{{1, 9, 1500}, {10, 10, 3000}} {
    int priced = 0;
    if (PricedLevelForActiveContext(level, priced)) m_BaseCost = CostForMainLevel(priced);
}

int GameWildCardConsumableCostProvider::Cost() const { return Escalated(m_BaseCost, PurchaseCount); }

int GameWildCardConsumableCostProvider::CostForMainLevel(int level) const {
    return LookupLevelRange(m_CostRangesMain, level, FALLBACK_COST);
}

int GameWildCardConsumableCostProvider::CostForTreasureHuntLevel(int level) const {
    return LookupLevelRange(m_CostRangesTreasureHunt, level, TREASURE_HUNT_FALLBACK);
}

GameUndoConsumableCostProvider::GameUndoConsumableCostProvider(int level)
    : m_CostRangesMain{{1, 13, 100}, {14, 64, 200}, {65, 105, 300}, {106, 9999, 400}},
      m_CostRangesTreasureHunt{{1, 9, 100}, {10, 10, 100}} {
    int priced = 0;
    if (PricedLevelForActiveContext(level, priced)) m_BaseCost = CostForMainLevel(priced);
}

int GameUndoConsumableCostProvider::Cost() const { return Escalated(m_BaseCost, UndoCount); }

int GameUndoConsumableCostProvider::CostForMainLevel(int level) const {
    return LookupLevelRange(m_CostRangesMain, level, FALLBACK_COST);
}

int GameUndoConsumableCostProvider::CostForTreasureHuntLevel(int level) const {
    return LookupLevelRange(m_CostRangesTreasureHunt, level, TREASURE_HUNT_FALLBACK);
}

} // namespace Velmora::Game
