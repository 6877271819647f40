/*
 * Pays wild cards by depositing the quantity into the wild card consumable under the given
 * context.
 */
#include "Code/Data/Rewards/WildCardConsumableReward.h"

#include "Code/Data/Consumables/ConsumableHandler.h"

namespace Velmora::Data::Rewards {

void WildCardConsumableReward::Payout(const std::string& context) {
    ConsumableHandler::DepositConsumable<WildCardConsumable>(context, Quantity());
}

} // namespace Velmora::Data::Rewards
