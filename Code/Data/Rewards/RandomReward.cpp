/*
 * Turns a weighted list of candidate rewards into one concrete item. The collection's payout asks
 * for that pick and pays it in this reward's place, so a direct payout here only logs an error.
 */
#include "Code/Data/Rewards/RandomReward.h"

#include "Code/Utility/WeightedRandom.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data::Rewards {

void RandomReward::Payout(const std::string&) {
    Engine::Log::Error(
        "RandomReward cannot be directly paid out; use the RandomItem(..) method to return the RewardableItem instance "
        "to be paid out");
}

bool RandomReward::RandomItem(std::shared_ptr<RewardableItem>& item) const {
    // Cleared first, so a false answer never leaves the caller's earlier item in place.
    item.reset();
    std::vector<WeightedRandom::RandomWeight<std::shared_ptr<RewardableItem>>> weights;
    float sum = 0;
    for (const auto& c : m_Candidates)
        if (c.Item && c.Item->Available()) {
            weights.emplace_back(c.Item, c.Weight);
            sum += weights.back().Weight;
        }
    // Two available candidates of weight 0 also end here.
    if (weights.empty() || sum <= 0) {
        Engine::Log::Warning("[RandomReward] no available candidate to pick; the random reward is skipped");
        return false;
    }
    item = WeightedRandom::Choose(weights);
    return item != nullptr;
}

} // namespace Velmora::Data::Rewards
