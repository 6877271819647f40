#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "Code/Data/Rewards/RewardableItemCollection.h"

namespace Velmora::Data::Configuration {

// The rewards of the daily login bonus: a chest for each day of the weekly cycle, and fixed chests on
// chosen days (1..30) of the 30-day cycle, parallel lists of days and chests.
class DailyLoginBonusConfig {
public:
    using Chest = std::shared_ptr<Rewards::RewardableItemCollection>;
    static constexpr const char* ASSET_PATH = "Configuration/[config] DailyLoginBonus";

    struct FixedPayout {
        int Day = 0;
        Chest Reward;
    };

    // The seven daily chests in day order 1 to 7.
    const std::vector<Chest>& DailyPayouts() const;
    // One record per fixed payout day, paired with the chest at the same position. A day without a chest
    // at its position (the chest list is shorter) pairs with an empty chest rather than reading past the list.
    const std::vector<FixedPayout>& FixedPayouts() const;

    Chest m_DailyChest1, m_DailyChest2, m_DailyChest3, m_DailyChest4, m_DailyChest5, m_DailyChest6, m_DailyChest7;
    std::vector<int> m_FixedChestPayouts;
    std::vector<Chest> m_FixedChests;

    // The packaged configuration asset {"type": "DailyLoginBonusConfig", "m_DailyChest1".."m_DailyChest7":
    // chest, "m_FixedChestPayouts": [day, ...], "m_FixedChests": [chest, ...]} with the chests as the reward
    // reader reads them (an absent daily chest is an empty one). None when the asset is missing or cannot be
    // read (logged). Tests may replace the loader (none stands for a missing asset).
    static constexpr const char* TYPE = "DailyLoginBonusConfig";
    using Loader = std::function<std::shared_ptr<DailyLoginBonusConfig>()>;
    static std::shared_ptr<DailyLoginBonusConfig> LoadAsset();
    // ConfigException for a value of the wrong kind.
    static std::shared_ptr<DailyLoginBonusConfig> FromJson(const nlohmann::json& object, std::string_view file);
    static void SetLoaderForTests(Loader loader);

private:
    mutable std::vector<Chest> m_DailyPayouts;
    mutable std::vector<FixedPayout> m_FixedPayouts;
    mutable bool m_FixedPayoutsBuilt = false;
};

} // namespace Velmora::Data::Configuration
