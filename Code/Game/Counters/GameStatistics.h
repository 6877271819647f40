#pragma once
#include <map>
#include <string>

#include "Engine/Core/TypeName.h"

namespace Velmora::Game {

// What the player used and earned during one level attempt, by key. An absent key reads 0. Nothing lowers a
// statistic in play and undo leaves them alone.
class GameStatistics {
public:
    struct IGameStatistic {};
    struct Undos : IGameStatistic {};
    struct Wildcards : IGameStatistic {};
    struct RewardedContinues : IGameStatistic {};
    struct Continues : IGameStatistic {};
    struct ContinuedCards : IGameStatistic {};
    struct StreakCount : IGameStatistic {};
    struct StreakRewardCoins : IGameStatistic {};
    struct StreakRewardWildCards : IGameStatistic {};
    struct StreakRewardRankCards : IGameStatistic {};

    // The key of a marker type: its simple name.
    template <class T>
    static std::string KeyOf() {
        std::string name = Engine::PrettyTypeName<T>();
        const auto colon = name.rfind(':');
        const auto dot = name.rfind('.');
        std::size_t cut = std::string::npos;
        if (colon != std::string::npos) cut = colon;
        if (dot != std::string::npos && (cut == std::string::npos || dot > cut)) cut = dot;
        return cut == std::string::npos ? name : name.substr(cut + 1);
    }

    void IncrementStatistic(const std::string& key, int amount = 1) { m_StatisticsLookup[key] += amount; }
    // Only an existing key is lowered; an absent one stays absent.
    void DrecrementStatistic(const std::string& key, int amount = 1) {
        auto it = m_StatisticsLookup.find(key);
        if (it != m_StatisticsLookup.end()) it->second -= amount;
    }
    int FetchStatistic(const std::string& key) const {
        auto it = m_StatisticsLookup.find(key);
        return it == m_StatisticsLookup.end() ? 0 : it->second;
    }
    bool HasStatistic(const std::string& key) const { return m_StatisticsLookup.count(key) != 0; }

    template <class T>
    void IncrementStatistic(int amount = 1) { IncrementStatistic(KeyOf<T>(), amount); }
    template <class T>
    void DrecrementStatistic(int amount = 1) { DrecrementStatistic(KeyOf<T>(), amount); }
    template <class T>
    int FetchStatistic() const { return FetchStatistic(KeyOf<T>()); }

    void DEBUG_LOG_STATS() const;

private:
    std::map<std::string, int> m_StatisticsLookup;
};

} // namespace Velmora::Game
