/*
 * Pays the three-wild-cards booster into its consumable, and reports it as available according to
 * the boosters unlock condition.
 */
#include "Code/Data/Rewards/ThreeWildCardsBoosterReward.h"

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/ProgressionData.h"

namespace Velmora::Data::Rewards {

bool ThreeWildCardsBoosterReward::Available() const {
    return ProgressionData::FetchFunctionalityConditionStatus<Progression::BoostersFunctionalityUnlock>();
}

// Does not test Available(): a collection checks it first, a store purchase deliberately does not.
void ThreeWildCardsBoosterReward::Payout(const std::string& context) {
    ConsumableHandler::Fetch<ThreeWildCardsBoosterConsumable>().Deposit(context, Quantity());
}

} // namespace Velmora::Data::Rewards
