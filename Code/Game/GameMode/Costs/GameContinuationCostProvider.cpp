#include "Code/Game/GameMode/Costs/GameContinuationCostProvider.h"

#include <algorithm>

namespace Velmora::Game {

GameContinuationCostProvider::GameContinuationCostProvider(int level)
    : m_CostRangesMain{{1, 13, 700},   {14, 25, 1000},  {26, 51, 1600},  {52, 75, 2000},
                       {76, 101, 2400}, {102, 125, 3000}, {126, 9999, 4000}},
      m_CostRangesTreasureHunt{{1, 9, 1000}, {10, 10, 2000}} {
    int priced = 0;
    if (PricedLevelForActiveContext(level, priced)) m_BaseCost = CostForMainLevel(priced);
}

int GameContinuationCostProvider::Cost() const {
    return m_BaseCost + std::min(std::max(ContinueCount, 0), 2) * (m_BaseCost / 4);
}

int GameContinuationCostProvider::CostForMainLevel(int level) const {
    return LookupLevelRange(m_CostRangesMain, level, FallbackCost);
}

int GameContinuationCostProvider::CostForTreasureHuntLevel(int level) const {
    return LookupLevelRange(m_CostRangesTreasureHunt, level, TREASURE_HUNT_FALLBACK);
}

} // namespace Velmora::Game
