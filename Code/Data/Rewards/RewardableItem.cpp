#include "Code/Data/Rewards/RewardableItem.h"

#include <stdexcept>

#include "Code/Data/Rewards/ClearFaceUpsBoosterReward.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/ContinuesConsumableReward.h"
#include "Code/Data/Rewards/LivesReward.h"
#include "Code/Data/Rewards/LivesUnlimitedReward.h"
#include "Code/Data/Rewards/ThreeWildCardsBoosterReward.h"
#include "Code/Data/Rewards/UndoConsumableReward.h"
#include "Code/Data/Rewards/WildCardConsumableReward.h"
#include "Code/Data/Rewards/WindmillBoosterReward.h"

namespace Velmora::Data::Rewards {

std::shared_ptr<RewardableItem> RewardableItem::FromSerialized(const std::string& type, int quantity) {
    if (type == "Coins") return Create<CoinReward>(quantity);
    if (type == "Hearts") return Create<LivesReward>(quantity);
    if (type == "Lives Unlimited") return Create<LivesUnlimitedReward>(quantity);
    if (type == "Undos") return Create<UndoConsumableReward>(quantity);
    if (type == "WildCards") return Create<WildCardConsumableReward>(quantity);
    if (type == "Continues") return Create<ContinuesConsumableReward>(quantity);
    if (type == "Booster_ThreeWildCards") return Create<ThreeWildCardsBoosterReward>(quantity);
    if (type == "Booster_Windmill") return Create<WindmillBoosterReward>(quantity);
    if (type == "Booster_ClearFaceUps") return Create<ClearFaceUpsBoosterReward>(quantity);
    throw std::runtime_error("Unsupported RewardeableItem type: " + type);
}

} // namespace Velmora::Data::Rewards
