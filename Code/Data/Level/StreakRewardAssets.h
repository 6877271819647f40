#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Level/StreakReward.h"

namespace Velmora::Data {

// The shared, packaged streak reward assets ("StreakRewards/StreakRewards.json": one named reward per
// entry, {"name", "type", "m_Count", "m_StreakTarget"}). Levels refer to them by name, so every level that
// pays "Coins x25" holds the very same asset, and the streak meter's preview finds its picture by it.
// Read once, on first use; an entry that cannot be read is logged and left out.
class StreakRewardAssets {
public:
    static constexpr const char* PATH = "StreakRewards/StreakRewards.json";
    // A streak reward's bounds, for the packaged assets and a level's own rewards alike: the target sizes
    // the streak meter (one entry a step), the count what is paid.
    static constexpr int MAX_STREAK_TARGET = 100;
    static constexpr int MAX_COUNT = 1000;

    struct Entry {
        std::string Name;
        std::shared_ptr<const StreakReward> Reward;
    };

    static const std::vector<Entry>& All();
    // Reads the assets under a packaged data folder given by path (levels read from such a folder name
    // them), unless they are read already.
    static void LoadUnder(const std::string& folder);
    // The asset of that name, or null.
    static std::shared_ptr<const StreakReward> Find(const std::string& name);
    // The name of an asset (empty for a reward that is not a packaged asset).
    static std::string NameOf(const StreakReward* reward);
    // A new reward of a kind by its saved class tag, or null for an unknown tag (a fixed table).
    static std::shared_ptr<StreakReward> CreateReward(const std::string& type);

    // Tests: a list of their own (or, with an empty list, the packaged file read again on next use).
    static void SetForTests(std::vector<Entry> entries);
    static void ResetForTests();
};

} // namespace Velmora::Data
