#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Rewards/RewardableItem.h"

namespace Velmora::Data::Rewards {

// A set of rewards paid together (a chest). Entries may be empty: counted, never enumerated or paid.
class RewardableItemCollection {
public:
    using Item = std::shared_ptr<RewardableItem>;

    virtual ~RewardableItemCollection() = default;
    static std::shared_ptr<RewardableItemCollection> Create(const std::vector<Item>& rewards) {
        return Create(rewards, "", "");
    }
    static std::shared_ptr<RewardableItemCollection> Create(const std::vector<Item>& rewards, std::string title,
                                                            std::string description);

    int RewardCount() const { return static_cast<int>(m_Rewards.size()); }
    const std::vector<Item>& Items() const { return m_Rewards; }
    const std::string& QuickRewardViewTitle() const { return m_QuickRewardViewTitle; }
    const std::string& QuickRewardViewDescription() const { return m_QuickRewardViewDescription; }

    // The non-empty entries in list order.
    std::vector<Item> NonEmpty() const;
    template <class T>
    bool ContainsItem(std::shared_ptr<T>& item) const {
        item.reset();
        for (auto& r : m_Rewards)
            if (auto t = std::dynamic_pointer_cast<T>(r)) {
                item = t;
                return true;
            }
        return false;
    }

    // Pays every available non-empty entry in order (a random reward through its pick) and gives the
    // items actually paid. A random reward with nothing to pick is logged and skipped; the rest is paid.
    void PayoutAll(const std::string& context, std::vector<Item>& paidOut) const;

    std::vector<Item> m_Rewards;
    std::string m_QuickRewardViewTitle;
    std::string m_QuickRewardViewDescription;
};

// A collection with the gift icon drawn next to a rank in tournament standings.
class StreakTournamentRewardableItemCollection : public RewardableItemCollection {
public:
    std::string m_StandingsEntryGiftIcon;
};

} // namespace Velmora::Data::Rewards
