#pragma once

#include "Code/Game/GameMode/Costs/IValueProvider.h"
#include "Code/Game/GameMode/Costs/EscalatingCost.h"

namespace Velmora::Game {

// Coin price of a continue in one level attempt: the base of the level's range, raised by a quarter of the
// base per coin-paid continue, at most twice. Built for one attempt; the context is read once, at construction.
class GameContinuationCostProvider : public IValueProvider<int> {
public:
    using CostRange = LevelRange;
    static constexpr int FALLBACK_COST = 4000;
    static constexpr int TREASURE_HUNT_FALLBACK = 2000;

    explicit GameContinuationCostProvider(int level);

    int Cost() const;
    int Value() const override { return Cost(); }
    int ContinueCount = 0;
    int FallbackCost = FALLBACK_COST;

    int CostForMainLevel(int level) const;
    int CostForTreasureHuntLevel(int level) const;

private:
    EscalatingCost m_Cost;
};

} // namespace Velmora::Game
