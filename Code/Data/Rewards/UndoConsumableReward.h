/*
 * Describes a reward of undos to the renderers and declares its payout. It has no availability
 * condition of its own.
 */
#pragma once
#include "Code/Data/Rewards/RewardableItem.h"

namespace Velmora::Data::Rewards {

class UndoConsumableReward : public RewardableItem, public RewardableItem::IRewardableItemDecorator {
public:
    std::string RewardName() const override { return "Undos"; }
    bool RenderMultiplierSymbol() const override { return true; }
    // Uses the clamped quantity, so a stored -3 shows "0".
    std::string QuantityString() const override { return std::to_string(Quantity()); }
    void Payout(const std::string& context) override;
};

} // namespace Velmora::Data::Rewards
