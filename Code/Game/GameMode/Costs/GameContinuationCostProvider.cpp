/*
 * Prices a continue from its own level tables through EscalatingCost, rising with ContinueCount.
 */
#include "Code/Game/GameMode/Costs/GameContinuationCostProvider.h"

namespace Velmora::Game {

// Divisor 4 gives quarter steps: a base of 1000 runs 1000, 1250, 1500.
GameContinuationCostProvider::GameContinuationCostProvider(int level)
    : m_Cost({{1, 13, 700}, {14, 25, 1000}, {26, 51, 1600}, {52, 75, 2000}, {76, 101, 2400}, {102, 125, 3000},
              {126, 9999, 4000}},
             {{1, 9, 1000}, {10, 10, 2000}}, FALLBACK_COST, TREASURE_HUNT_FALLBACK, 4, level) {}

int GameContinuationCostProvider::Cost() const { return m_Cost.At(ContinueCount); }
// Uses the changeable FallbackCost; Cost() keeps the base fixed at construction with
// FALLBACK_COST.
int GameContinuationCostProvider::CostForMainLevel(int level) const { return m_Cost.ForMainLevel(level, FallbackCost); }
int GameContinuationCostProvider::CostForTreasureHuntLevel(int level) const { return m_Cost.ForTreasureHuntLevel(level); }

} // namespace Velmora::Game
