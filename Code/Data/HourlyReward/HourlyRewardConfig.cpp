/*
 * Picks the coins of an hourly claim by scanning level ranges in list order, and fills those
 * ranges from the packaged JSON asset. LoadAsset hands FromJson to the asset loader unless a
 * replacement loader is set. CoinPayout reads the level number on each call, so the payout follows
 * the player's progress without a reload.
 */
#include "Code/Data/HourlyReward/HourlyRewardConfig.h"

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Code/Data/ProgressionData.h"

namespace Velmora::Data::Configuration {

namespace {
HourlyRewardConfig::Loader& LoaderSlot() {
    static HourlyRewardConfig::Loader loader;
    return loader;
}
} // namespace

int HourlyRewardConfig::CoinPayoutForLevel(int mainLevelNumber) const {
    // The first match wins, so order matters where ranges overlap. With the default ranges, level
    // 10 pays 2500 and level 11 pays 3500, while level 21 matches none and falls through to
    // PAYOUT_ERROR.
    for (const auto& range : m_PayoutRanges)
        if (range.ValidForLevel(mainLevelNumber)) return range.Payout;
    return PAYOUT_ERROR;
}

int HourlyRewardConfig::CoinPayout() const { return CoinPayoutForLevel(ProgressionData::MainLevelNumber()); }

std::shared_ptr<HourlyRewardConfig> HourlyRewardConfig::FromJson(const nlohmann::json& object, std::string_view file) {
    auto config = std::make_shared<HourlyRewardConfig>();
    if (const auto* ranges = Config::ConfigAsset::Array(object, "m_PayoutRanges", file, "")) {
        // The defaults go first, so a list in the file replaces them instead of adding to them; an
        // empty list leaves no range and each level then pays PAYOUT_ERROR.
        config->m_PayoutRanges.clear();
        for (size_t i = 0; i < ranges->size(); ++i) {
            const std::string at = Config::ConfigJson::Path("", "m_PayoutRanges", i);
            const auto& range = (*ranges)[i];
            Config::ConfigJson::RequireObject(range, file, at);
            config->m_PayoutRanges.push_back({Config::ConfigJson::Int32(range, "Payout", file, at),
                                              Config::ConfigJson::Int32(range, "LevelRangeStart", file, at),
                                              Config::ConfigJson::Int32(range, "LevelRangeEnd", file, at)});
        }
    }
    return config;
}

std::shared_ptr<HourlyRewardConfig> HourlyRewardConfig::LoadAsset() {
    auto& loader = LoaderSlot();
    if (loader) return loader();
    return Config::ConfigAsset::LoadOrNone<HourlyRewardConfig>(ASSET_PATH, TYPE, "[HourlyReward] ", &FromJson);
}

// An empty loader brings back loading from the packaged asset.
void HourlyRewardConfig::SetLoaderForTests(Loader loader) { LoaderSlot() = std::move(loader); }

} // namespace Velmora::Data::Configuration
