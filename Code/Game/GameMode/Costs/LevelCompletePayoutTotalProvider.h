#pragma once
#include <vector>

#include "Code/Game/GameMode/Costs/IValueProvider.h"
#include "Code/Game/GameMode/Costs/LevelRangeTable.h"

namespace Velmora::Game {

// Coins paid for winning a level (before the rack coins), optionally times the level's rewards multiplier.
class LevelCompletePayoutTotalProvider : public IValueProvider<int> {
public:
    using CoinLevelRange = LevelRange; // its first field is the amount
    static constexpr int DEFAULT_TOTAL = 200;
    static constexpr int FALLBACK_TOTAL = 400;
    static constexpr int TREASURE_HUNT_FALLBACK = 2000;

    explicit LevelCompletePayoutTotalProvider(int level);
    LevelCompletePayoutTotalProvider(int level, int multiplier);
    // Priced for `context` instead of the active one: what a level of that context will pay when won.
    LevelCompletePayoutTotalProvider(int level, int multiplier, Services::GameSessionContext context);

    int Total() const { return m_Total; }
    int Value() const override { return m_Total; }

    int TotalForMainLevel(int level) const;
    int TotalForTreasureHuntLevel(int level) const;

private:
    int m_Total = DEFAULT_TOTAL;
    std::vector<CoinLevelRange> m_CoinRangesMain;
    std::vector<CoinLevelRange> m_CoinRangesTreasureHunt;
};

} // namespace Velmora::Game
