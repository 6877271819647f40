/*
 * Pays the windmill booster into its consumable, and takes its availability from the boosters
 * unlock condition.
 */
#include "Code/Data/Rewards/WindmillBoosterReward.h"

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/ProgressionData.h"

namespace Velmora::Data::Rewards {

bool WindmillBoosterReward::Available() const {
    return ProgressionData::FetchFunctionalityConditionStatus<Progression::BoostersFunctionalityUnlock>();
}

// Deposits even while boosters are locked; holding back is the caller's decision.
void WindmillBoosterReward::Payout(const std::string& context) {
    ConsumableHandler::Fetch<WindmillBoosterConsumable>().Deposit(context, Quantity());
}

} // namespace Velmora::Data::Rewards
