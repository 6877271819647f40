#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Data::Configuration {

// The coins of one hourly claim by the player's main level number.
class HourlyRewardConfig {
public:
    static constexpr const char* ASSET_PATH = "Configuration/[config] HourlyReward";
    // The payout when no range covers the level.
    static constexpr int PAYOUT_ERROR = 2500;

    struct PayoutLevelRange {
        int Payout = 0;
        int LevelRangeStart = 0;
        int LevelRangeEnd = 0; // both bounds inclusive
        bool ValidForLevel(int level) const { return level >= LevelRangeStart && LevelRangeEnd >= level; }
    };

    // By default: 2500 coins for levels 1 to 10 and 3500 coins for levels 11 to 20.
    std::vector<PayoutLevelRange> m_PayoutRanges{{2500, 1, 10}, {3500, 11, 20}};

    // The first range, in order, that covers the level; PAYOUT_ERROR when none does.
    int CoinPayoutForLevel(int mainLevelNumber) const;
    // For the player's current main level number.
    int CoinPayout() const;

    // The packaged configuration asset; none when it is missing. The shipped asset is built in; tests may
    // replace the loader (a loader giving none stands for a missing asset).
    using Loader = std::function<std::shared_ptr<HourlyRewardConfig>()>;
    static std::shared_ptr<HourlyRewardConfig> LoadAsset();
    static void SetLoaderForTests(Loader loader);
};

} // namespace Velmora::Data::Configuration
