/*
 * Pays the reward by depositing Quantity() coins into the balance under the given context.
 */
#include "Code/Data/Rewards/CoinReward.h"

#include "Code/Data/BalanceData.h"

namespace Velmora::Data::Rewards {

void CoinReward::Payout(const std::string& context) {
    BalanceData::DepositCoins(context, Quantity());
}

} // namespace Velmora::Data::Rewards
