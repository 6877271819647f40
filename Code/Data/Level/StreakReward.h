#pragma once
#include <type_traits>

namespace Velmora::Data {

// One streak reward of a level: m_Count (amount paid) for reaching a streak of m_StreakTarget.
// The kinds are CoinStreakReward, RankCardStreakReward, TornadoCardStreakReward and
// WildCardStreakReward; what paying one does belongs to the game session.
class StreakReward {
public:
    virtual ~StreakReward() = default;

    int Count() const { return m_Count; }
    void SetCount(int count) { m_Count = count; }
    int StreakTarget() const { return m_StreakTarget; }
    void SetStreakTarget(int target) { m_StreakTarget = target; }

    // Saved class tag ("CoinStreakReward", ...).
    virtual const char* TypeName() const = 0;

    template <typename T>
    bool OfType() const {
        if constexpr (std::is_base_of_v<T, StreakReward>) return true;
        else return dynamic_cast<const T*>(this) != nullptr;
    }

private:
    int m_Count = 0;
    int m_StreakTarget = 0;
};

} // namespace Velmora::Data
