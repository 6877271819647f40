#pragma once
#include <functional>
#include <string>

#include "Code/Service/Analytics/LevelEventModel.h"

namespace Velmora::Services {

// The level payload with a level attempt's results. The level flow fills it from the game results (score,
// stars, the statistics counters, the board and rack counts); RestorationTokenBalance is the
// restoration-token balance read when the model is built.
class ExtendedLevelEventModel : public LevelEventModel {
public:
    int Score = 0, Stars = 0, Streaks = 0, Undos = 0, ContinueCards = 0;
    int StreakCountCoins = 0, StreakCountRankCards = 0, StreakCountWildCards = 0, PurchaseCountWildCards = 0;
    int BoardCardsTotal = 0, BoardCardsRemaining = 0, RackedCardsInitial = 0, RackedCardsRemaining = 0;
    int RestorationTokenBalance = 0;

    ExtendedLevelEventModel() = default;
    explicit ExtendedLevelEventModel(const LevelEventModel& level);
    // The long form: every number from its argument, the token balance read now.
    ExtendedLevelEventModel(const LevelEventModel& level, int score, int stars, int streaks, int streakCoins,
                            int streakRankCards, int streakWildCards, int undos, int continuedCards,
                            int purchasedWildCards, int boardCardsTotal, int boardCardsRemaining, int rackCardsTotal,
                            int rackCardsRemaining);

    // The current restoration-token balance, from the player facts (0 without them).
    static int CurrentRestorationTokenBalance();

    // The 23 parameters of level_completed, level_failed and level_abandoned, common three first.
    Engine::AnalyticsRecord LevelResults(const std::string& eventName) const;

    std::string ToString() const override;
};

} // namespace Velmora::Services
