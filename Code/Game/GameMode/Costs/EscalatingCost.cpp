/*
 * Fixes a base price once from the level the session context prices, then derives each later price
 * from that base and a purchase count.
 */
#include "Code/Game/GameMode/Costs/EscalatingCost.h"

#include <algorithm>
#include <utility>

namespace Velmora::Game {

EscalatingCost::EscalatingCost(std::vector<LevelRange> main, std::vector<LevelRange> treasureHunt, int fallback,
                               int treasureHuntFallback, int stepDivisor, int level)
    : m_Main(std::move(main)), m_TreasureHunt(std::move(treasureHunt)), m_Fallback(fallback),
      m_TreasureHuntFallback(treasureHuntFallback), m_StepDivisor(stepDivisor) {
    int priced = 0;
    if (PricedLevelForActiveContext(level, priced)) m_BaseCost = ForMainLevel(priced);
}

// The step is divided first, in whole numbers. A base of 1500 with divisor 2 gives 1500, 2250,
// then 3000 for every count from 2 up.
int EscalatingCost::At(int count) const { return m_BaseCost + std::clamp(count, 0, MAX_STEPS) * (m_BaseCost / m_StepDivisor); }

} // namespace Velmora::Game
