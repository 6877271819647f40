/*
 * Works out a level's coin payout once, at construction: the session context picks the level to
 * price, the range table gives its amount and the multiplier scales it. Later reads return the
 * stored total.
 */
#include "Code/Game/GameMode/Costs/LevelCompletePayoutTotalProvider.h"

#include "Code/Service/Analytics/AnalyticsManager.h"

namespace Velmora::Game {

LevelCompletePayoutTotalProvider::LevelCompletePayoutTotalProvider(int level)
    : LevelCompletePayoutTotalProvider(level, 1, Services::AnalyticsManager::ActiveContext()) {}

LevelCompletePayoutTotalProvider::LevelCompletePayoutTotalProvider(int level, int multiplier)
    : LevelCompletePayoutTotalProvider(level, multiplier, Services::AnalyticsManager::ActiveContext()) {}

LevelCompletePayoutTotalProvider::LevelCompletePayoutTotalProvider(int level, int multiplier,
                                                                   Services::GameSessionContext context)
    : m_CoinRangesMain{{1, 13, 200}, {14, 64, 250}, {65, 105, 300}, {106, 9999, 400}},
      m_CoinRangesTreasureHunt{{1, 9, 100}, {10, 10, 200}} {
    int priced = 0;
    // Level 20 in the main context falls in 14 to 64, so 250 times a multiplier of 2 gives 500; a
    // context that prices nothing keeps 200, still multiplied.
    if (PricedLevelForContext(context, level, priced)) m_Total = TotalForMainLevel(priced);
    m_Total *= multiplier;
}

int LevelCompletePayoutTotalProvider::TotalForMainLevel(int level) const {
    return LookupLevelRange(m_CoinRangesMain, level, FALLBACK_TOTAL);
}

int LevelCompletePayoutTotalProvider::TotalForTreasureHuntLevel(int level) const {
    return LookupLevelRange(m_CoinRangesTreasureHunt, level, TREASURE_HUNT_FALLBACK);
}

} // namespace Velmora::Game
