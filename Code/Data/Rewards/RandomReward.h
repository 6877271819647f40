#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Rewards/RewardableItem.h"

namespace Velmora::Data::Rewards {

// A weighted choice among other rewards; never paid itself (a collection pays the pick).
class RandomReward : public RewardableItem, public RewardableItem::IRewardableItemDecorator {
public:
    struct RewardCandidate {
        std::shared_ptr<RewardableItem> Item;
        float Weight = 50.0f;
    };

    std::string RewardName() const override { return "Random"; }
    bool RenderMultiplierSymbol() const override { return true; }
    std::string QuantityString() const override { return std::to_string(Quantity()); }
    // Logs its error and pays nothing.
    void Payout(const std::string& context) override;

    // Picks among the available candidates by weight. When none is available (or the weights add up
    // to nothing) there is nothing to pick: logs a warning and answers false with no item.
    bool RandomItem(std::shared_ptr<RewardableItem>& item) const;

    std::vector<RewardCandidate> m_Candidates;
};

} // namespace Velmora::Data::Rewards
