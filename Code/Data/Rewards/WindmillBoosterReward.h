/*
 * Describes a windmill booster reward to the renderers and declares its payout. Unlike the undo
 * reward, it overrides availability, which a collection checks before paying.
 */
#pragma once
#include "Code/Data/Rewards/RewardableItem.h"

namespace Velmora::Data::Rewards {

class WindmillBoosterReward : public RewardableItem, public RewardableItem::IRewardableItemDecorator {
public:
    std::string RewardName() const override { return "Windmill"; }
    bool RenderMultiplierSymbol() const override { return true; }
    std::string QuantityString() const override { return std::to_string(Quantity()); }
    // Offered once the boosters gate is open.
    bool Available() const override;
    void Payout(const std::string& context) override;
};

} // namespace Velmora::Data::Rewards
