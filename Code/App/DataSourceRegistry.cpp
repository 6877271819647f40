#include <memory>
#include <vector>

#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/DailyLoginBonus/DailyLoginBonusHandler.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/HourlyReward/HourlyRewardHandler.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/Promotion/PromotionsData.h"
#include "Code/Data/SettingsData.h"
#include "Code/Data/StarsData.h"
#include "Code/Restoration/RestorationProgression.h"

namespace Velmora::Data {

// The game's wiring names every source, so the list lives with the start-up, above them all. The fixed registry order of the process's data sources: ProgressionData, RestorationProgression,
// ConsumableHandler, LivesData, StarsData, BalanceData, HourlyRewardHandler, DailyLoginBonusHandler,
// SettingsData, PromotionsData. A place with no source is marked (see docs/design-debt.md).
std::vector<std::unique_ptr<DataSource>> CreateRegisteredDataSources() {
    std::vector<std::unique_ptr<DataSource>> sources;
    sources.push_back(std::make_unique<ProgressionData>());
    sources.push_back(std::make_unique<Restoration::RestorationProgression>());
    sources.push_back(std::make_unique<ConsumableHandler>());
    sources.push_back(std::make_unique<LivesData>());
    sources.push_back(std::make_unique<StarsData>());
    sources.push_back(std::make_unique<BalanceData>());
    sources.push_back(std::make_unique<HourlyRewardHandler>());
    sources.push_back(std::make_unique<DailyLoginBonusHandler>());
    sources.push_back(std::make_unique<SettingsData>());
    sources.push_back(std::make_unique<Promotions::PromotionsData>());
    return sources;
}

} // namespace Velmora::Data
