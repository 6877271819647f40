/*
 * Deposits clear-faceups boosters and reports them as available once the boosters functionality is
 * unlocked. Payout does not check Available itself, so that is up to the caller.
 */
#include "Code/Data/Rewards/ClearFaceUpsBoosterReward.h"

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/ProgressionData.h"

namespace Velmora::Data::Rewards {

bool ClearFaceUpsBoosterReward::Available() const {
    return ProgressionData::FetchFunctionalityConditionStatus<Progression::BoostersFunctionalityUnlock>();
}

void ClearFaceUpsBoosterReward::Payout(const std::string& context) {
    ConsumableHandler::Fetch<ClearFaceupsBoosterConsumable>().Deposit(context, Quantity());
}

} // namespace Velmora::Data::Rewards
