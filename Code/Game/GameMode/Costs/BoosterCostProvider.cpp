/*
 * Picks a booster's coin price from a table of level ranges, one table per booster, and fixes it
 * at construction.
 */
#include "Code/Game/GameMode/Costs/BoosterCostProvider.h"

namespace Velmora::Game {

BoosterCostProvider::BoosterCostProvider(Data::BoosterType type, int level)
    : m_CostRanges_LuckyDice{{1, 64, 2250}, {65, 105, 4500}, {106, 9999, 9000}},
      m_CostRanges_ClearFaceUps{{1, 64, 3000}, {65, 105, 6000}, {106, 9999, 12000}},
      m_CostRanges_ThreeWildCards{{1, 64, 3250}, {65, 105, 6500}, {106, 9999, 13000}} {
    // Looked up in the body because m_Cost is declared before the tables it reads. ClearFaceUps at
    // level 70, for example, costs 6000.
    m_Cost = CostForBoosterType(type, level);
}

int BoosterCostProvider::CostForBoosterType(Data::BoosterType type, int level) const {
    switch (type) {
    case Data::BoosterType::ThreeWildcards: return LookupLevelRange(m_CostRanges_ThreeWildCards, level, FALLBACK_COST);
    case Data::BoosterType::ClearFaceUps: return LookupLevelRange(m_CostRanges_ClearFaceUps, level, FALLBACK_COST);
    // LuckyDice prices also apply to any type without its own case.
    default: return LookupLevelRange(m_CostRanges_LuckyDice, level, FALLBACK_COST);
    }
}

} // namespace Velmora::Game
