/*
 * Pays undos by depositing the quantity into the undo consumable, passing the context on.
 */
#include "Code/Data/Rewards/UndoConsumableReward.h"

#include "Code/Data/Consumables/ConsumableHandler.h"

namespace Velmora::Data::Rewards {

void UndoConsumableReward::Payout(const std::string& context) {
    ConsumableHandler::DepositConsumable<UndoConsumable>(context, Quantity());
}

} // namespace Velmora::Data::Rewards
