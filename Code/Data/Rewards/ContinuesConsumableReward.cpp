/*
 * Pays the reward by depositing Quantity() continues through the consumable handler under the
 * given context.
 */
#include "Code/Data/Rewards/ContinuesConsumableReward.h"

#include "Code/Data/Consumables/ConsumableHandler.h"

namespace Velmora::Data::Rewards {

void ContinuesConsumableReward::Payout(const std::string& context) {
    ConsumableHandler::DepositConsumable<ContinueConsumable>(context, Quantity());
}

} // namespace Velmora::Data::Rewards
