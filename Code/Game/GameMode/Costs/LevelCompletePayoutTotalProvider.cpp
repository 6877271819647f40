#include "Code/Game/GameMode/Costs/LevelCompletePayoutTotalProvider.h"

namespace Velmora::Game {

LevelCompletePayoutTotalProvider::LevelCompletePayoutTotalProvider(int level)
    : m_CoinRangesMain{{1, 13, 200}, {14, 64, 250}, {65, 105, 300}, {106, 9999, 400}},
      m_CoinRangesTreasureHunt{{1, 9, 100}, {10, 10, 200}} {
    int priced = 0;
    if (PricedLevelForActiveContext(level, priced)) m_Total = TotalForMainLevel(priced);
}

LevelCompletePayoutTotalProvider::LevelCompletePayoutTotalProvider(int level, int multiplier)
    : LevelCompletePayoutTotalProvider(level) {
    m_Total *= multiplier;
}

int LevelCompletePayoutTotalProvider::TotalForMainLevel(int level) const {
    return LookupLevelRange(m_CoinRangesMain, level, FALLBACK_TOTAL);
}

int LevelCompletePayoutTotalProvider::TotalForTreasureHuntLevel(int level) const {
    return LookupLevelRange(m_CoinRangesTreasureHunt, level, TREASURE_HUNT_FALLBACK);
}

} // namespace Velmora::Game
