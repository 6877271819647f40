#pragma once
#include <vector>

#include "Code/Data/Level/BoosterType.h"
#include "Code/Game/GameMode/Costs/IValueProvider.h"
#include "Code/Game/GameMode/Costs/LevelRangeTable.h"

namespace Velmora::Game {

// Coin price of one pre-level booster at a level number; the session context plays no part.
class BoosterCostProvider : public IValueProvider<int> {
public:
    using CostRange = LevelRange;
    static constexpr int FALLBACK_COST = 6000;

    BoosterCostProvider(Data::BoosterType type, int level);

    int Cost() const { return m_Cost; }
    int Value() const override { return m_Cost; }
    int CostForBoosterType(Data::BoosterType type, int level) const;

private:
    int m_Cost = 0;
    std::vector<CostRange> m_CostRanges_LuckyDice;
    std::vector<CostRange> m_CostRanges_ClearFaceUps;
    std::vector<CostRange> m_CostRanges_ThreeWildCards;
};

} // namespace Velmora::Game
