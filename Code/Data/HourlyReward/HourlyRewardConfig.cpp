#include "Code/Data/HourlyReward/HourlyRewardConfig.h"

#include "Code/Data/ProgressionData.h"

namespace Velmora::Data::Configuration {

namespace {
HourlyRewardConfig::Loader& LoaderSlot() {
    static HourlyRewardConfig::Loader loader;
    return loader;
}
} // namespace

int HourlyRewardConfig::CoinPayoutForLevel(int mainLevelNumber) const {
    for (const auto& range : m_PayoutRanges)
        if (range.ValidForLevel(mainLevelNumber)) return range.Payout;
    return PAYOUT_ERROR;
}

int HourlyRewardConfig::CoinPayout() const { return CoinPayoutForLevel(ProgressionData::MainLevelNumber()); }

std::shared_ptr<HourlyRewardConfig> HourlyRewardConfig::LoadAsset() {
    auto& loader = LoaderSlot();
    if (loader) return loader();
    // The shipped asset: the two default ranges, then a ladder for the later levels.
    auto config = std::make_shared<HourlyRewardConfig>();
    config->m_PayoutRanges = {{2500, 1, 10}, {3500, 11, 20}, {4000, 21, 50}, {5000, 51, 100000}};
    return config;
}

void HourlyRewardConfig::SetLoaderForTests(Loader loader) { LoaderSlot() = std::move(loader); }

} // namespace Velmora::Data::Configuration
