#pragma once
#include <vector>

#include "Code/Game/GameMode/Costs/LevelRangeTable.h"

namespace Velmora::Game {

// A coin price that rises with each purchase in one level attempt: the base is the priced level's range in
// the main table (the level the active session context prices; 0 when the context prices nothing), and each
// purchase adds base / stepDivisor, at most twice. A count below 0 (an undone purchase) prices the base.
class EscalatingCost {
public:
    static constexpr int MAX_STEPS = 2;

    EscalatingCost(std::vector<LevelRange> main, std::vector<LevelRange> treasureHunt, int fallback,
                   int treasureHuntFallback, int stepDivisor, int level);

    int BaseCost() const { return m_BaseCost; }
    // The price after count purchases.
    int At(int count) const;
    int ForMainLevel(int level) const { return ForMainLevel(level, m_Fallback); }
    int ForMainLevel(int level, int fallback) const { return LookupLevelRange(m_Main, level, fallback); }
    int ForTreasureHuntLevel(int level) const { return LookupLevelRange(m_TreasureHunt, level, m_TreasureHuntFallback); }

private:
    std::vector<LevelRange> m_Main;
    std::vector<LevelRange> m_TreasureHunt;
    int m_Fallback;
    int m_TreasureHuntFallback;
    int m_StepDivisor;
    int m_BaseCost = 0;
};

} // namespace Velmora::Game
