#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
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

    // The packaged configuration asset {"type": "HourlyRewardConfig", "m_PayoutRanges": [{"Payout",
    // "LevelRangeStart", "LevelRangeEnd"}, ...]}; an absent list keeps the two default ranges. None when the
    // asset is missing or cannot be read (logged). Tests may replace the loader (none stands for a missing
    // asset).
    static constexpr const char* TYPE = "HourlyRewardConfig";
    using Loader = std::function<std::shared_ptr<HourlyRewardConfig>()>;
    static std::shared_ptr<HourlyRewardConfig> LoadAsset();
    // ConfigException for a value of the wrong kind.
    static std::shared_ptr<HourlyRewardConfig> FromJson(const nlohmann::json& object, std::string_view file);
    static void SetLoaderForTests(Loader loader);
};

} // namespace Velmora::Data::Configuration
