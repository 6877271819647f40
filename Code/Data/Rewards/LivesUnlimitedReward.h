#pragma once
#include "Code/Data/Rewards/RewardableItem.h"

namespace Velmora::Data::Rewards {

// Quantity minutes of unlimited lives.
class LivesUnlimitedReward : public RewardableItem, public RewardableItem::IRewardableItemDecorator {
public:
    std::string RewardName() const override { return "Unlimited Lives"; }
    bool RenderMultiplierSymbol() const override { return false; }
    std::string QuantityString() const override { return TimeQuantityString(); }
    // "{m}m" when the hours part (whole days not counted) is 0, "{h}h" when the minutes part is 0,
    // otherwise "{h}h {m}m".
    std::string TimeQuantityString() const;
    void Payout(const std::string& context) override;
};

} // namespace Velmora::Data::Rewards
