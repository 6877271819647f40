/*
 * Holds a list of rewards and pays it in order. Payout walks the non-empty entries, skips the
 * unavailable ones, swaps a random reward for its pick and records what was really paid.
 */
#include "Code/Data/Rewards/RewardableItemCollection.h"

#include <typeinfo>

#include "Code/Data/Rewards/RandomReward.h"

namespace Velmora::Data::Rewards {

std::shared_ptr<RewardableItemCollection> RewardableItemCollection::Create(const std::vector<Item>& rewards,
                                                                           std::string title, std::string description) {
    auto c = std::make_shared<RewardableItemCollection>();
    c->m_Rewards = rewards;
    c->m_QuickRewardViewTitle = std::move(title);
    c->m_QuickRewardViewDescription = std::move(description);
    return c;
}

std::vector<RewardableItemCollection::Item> RewardableItemCollection::NonEmpty() const {
    std::vector<Item> out;
    for (auto& r : m_Rewards)
        if (r) out.push_back(r);
    return out;
}

void RewardableItemCollection::PayoutAll(const std::string& context, std::vector<Item>& paidOut) const {
    paidOut.clear();
    // Walks a separate list that shares ownership of the items, so they live until the loop ends.
    for (const auto& entry : NonEmpty()) {
        if (!entry->Available()) continue;
        // A copy, because RandomItem resets its argument and the entry must stay intact.
        Item item = entry;
        const auto& reward = *entry;
        // Compares the exact type: a class derived from RandomReward would be paid directly.
        if (typeid(reward) == typeid(RandomReward)) {
            if (!static_cast<const RandomReward&>(*entry).RandomItem(item)) continue;
        }
        item->Payout(context);
        paidOut.push_back(item);
    }
}

} // namespace Velmora::Data::Rewards
