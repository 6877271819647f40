/*
 * Reads the daily login rewards from JSON and serves them as two lists, one of seven daily chests
 * and one of fixed days paired with chests. Both lists are built on first use from the public
 * fields and then cached, so fill the fields before asking for a list. Loading goes through a
 * replaceable loader when one is set, otherwise through the packaged asset.
 */
#include "Code/Data/DailyLoginBonus/DailyLoginBonusConfig.h"

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Code/Data/Rewards/RewardableItemReader.h"

namespace Velmora::Data::Configuration {

using namespace Rewards;

namespace {
DailyLoginBonusConfig::Loader& LoaderSlot() {
    // A function-local static is created at the first call, so it does not depend on the
    // initialisation order of other globals.
    static DailyLoginBonusConfig::Loader loader;
    return loader;
}
} // namespace

const std::vector<DailyLoginBonusConfig::Chest>& DailyLoginBonusConfig::DailyPayouts() const {
    // The size serves as the built flag: 0 before the first call, 7 after it. A chest field
    // replaced later does not show up in the list.
    if (m_DailyPayouts.size() != 7)
        m_DailyPayouts = {m_DailyChest1, m_DailyChest2, m_DailyChest3, m_DailyChest4,
                          m_DailyChest5, m_DailyChest6, m_DailyChest7};
    return m_DailyPayouts;
}

const std::vector<DailyLoginBonusConfig::FixedPayout>& DailyLoginBonusConfig::FixedPayouts() const {
    // Rebuilt only when the number of days changes; editing a day or a chest in place leaves the
    // cached pairs as they were.
    if (!m_FixedPayoutsBuilt || m_FixedPayouts.size() != m_FixedChestPayouts.size()) {
        m_FixedPayouts.clear();
        // Days 5, 10 and 15 with two chests give two full pairs and a third of day 15 with a null
        // chest.
        for (size_t i = 0; i < m_FixedChestPayouts.size(); ++i)
            m_FixedPayouts.push_back({m_FixedChestPayouts[i], i < m_FixedChests.size() ? m_FixedChests[i] : nullptr});
        m_FixedPayoutsBuilt = true;
    }
    return m_FixedPayouts;
}

std::shared_ptr<DailyLoginBonusConfig> DailyLoginBonusConfig::FromJson(const nlohmann::json& object,
                                                                       std::string_view file) {
    auto c = std::make_shared<DailyLoginBonusConfig>();
    // Pointers to the seven fields let the loop fill them by number: day 1 reads "m_DailyChest1"
    // into daily[0].
    Chest* daily[] = {&c->m_DailyChest1, &c->m_DailyChest2, &c->m_DailyChest3, &c->m_DailyChest4,
                      &c->m_DailyChest5, &c->m_DailyChest6, &c->m_DailyChest7};
    for (int day = 1; day <= 7; ++day) {
        const std::string key = "m_DailyChest" + std::to_string(day);
        // A missing or null chest becomes an empty collection, so daily chests need no null check,
        // unlike the rewards in FixedPayouts().
        const auto* chest = Config::ConfigJson::Find(object, key);
        *daily[day - 1] = chest && !chest->is_null() ? RewardableItemReader::ReadCollection(*chest, file, key)
                                                     : RewardableItemCollection::Create({});
    }
    c->m_FixedChestPayouts = Config::ConfigAsset::Int32List(object, "m_FixedChestPayouts", file, "");
    if (const auto* chests = Config::ConfigAsset::Array(object, "m_FixedChests", file, ""))
        for (size_t i = 0; i < chests->size(); ++i)
            c->m_FixedChests.push_back(
                RewardableItemReader::ReadCollection((*chests)[i], file, Config::ConfigJson::Path("", "m_FixedChests", i)));
    return c;
}

std::shared_ptr<DailyLoginBonusConfig> DailyLoginBonusConfig::LoadAsset() {
    auto& loader = LoaderSlot();
    // The replacement's result is returned as it is, null included, without falling back to the
    // asset.
    if (loader) return loader();
    return Config::ConfigAsset::LoadOrNone<DailyLoginBonusConfig>(ASSET_PATH, TYPE, "[Login Bonus] ", &FromJson);
}

// An empty function brings back loading from the asset.
void DailyLoginBonusConfig::SetLoaderForTests(Loader loader) { LoaderSlot() = std::move(loader); }

} // namespace Velmora::Data::Configuration
