#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Level/StreakReward.h"

namespace Velmora::Data {

// The streak rewards of a level: primary rewards, then rewards cycled after them.
class StreakCyclerInputModel {
public:
    using RewardList = std::vector<std::shared_ptr<const StreakReward>>;

    StreakCyclerInputModel() = default;
    StreakCyclerInputModel(RewardList primary, RewardList cycled)
        : m_PrimaryRewards(std::move(primary)), m_CycledRewards(std::move(cycled)) {}

    const RewardList& PrimaryRewards() const { return m_PrimaryRewards; }
    const RewardList& CycledRewards() const { return m_CycledRewards; }
    bool Any() const { return !m_PrimaryRewards.empty() || !m_CycledRewards.empty(); }

    // Whether any primary or, failing that, any cycled reward is of kind T.
    template <typename T>
    bool ContainsRewardType() const {
        for (const auto& r : m_PrimaryRewards)
            if (r && r->template OfType<T>()) return true;
        for (const auto& r : m_CycledRewards)
            if (r && r->template OfType<T>()) return true;
        return false;
    }

private:
    RewardList m_PrimaryRewards;
    RewardList m_CycledRewards;
};

} // namespace Velmora::Data
