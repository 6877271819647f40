#include <memory>
#include <vector>

#include "Code/Data/DataSource.h"

namespace Velmora::Data {

// The fixed registry order of the process's data sources. Each source is added here, in its place, as it
// is built: ProgressionData, RestorationProgression, ConsumableHandler, LivesData, StarsData, BalanceData,
// HourlyRewardHandler, DailyLoginBonusHandler, SettingsData, PromotionsData.
std::vector<std::unique_ptr<DataSource>> CreateRegisteredDataSources() {
    std::vector<std::unique_ptr<DataSource>> sources;
    return sources;
}

} // namespace Velmora::Data
