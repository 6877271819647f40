#include "Code/Data/DailyLoginBonus/DailyLoginBonusConfig.h"

#include "Code/Data/Rewards/ClearFaceUpsBoosterReward.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/ContinuesConsumableReward.h"
#include "Code/Data/Rewards/LivesUnlimitedReward.h"
#include "Code/Data/Rewards/ThreeWildCardsBoosterReward.h"
#include "Code/Data/Rewards/UndoConsumableReward.h"
#include "Code/Data/Rewards/WildCardConsumableReward.h"
#include "Code/Data/Rewards/WindmillBoosterReward.h"

namespace Velmora::Data::Configuration {

using namespace Rewards;

namespace {
DailyLoginBonusConfig::Loader& LoaderSlot() {
    static DailyLoginBonusConfig::Loader loader;
    return loader;
}
} // namespace

const std::vector<DailyLoginBonusConfig::Chest>& DailyLoginBonusConfig::DailyPayouts() const {
    if (m_DailyPayouts.size() != 7)
        m_DailyPayouts = {m_DailyChest1, m_DailyChest2, m_DailyChest3, m_DailyChest4,
                          m_DailyChest5, m_DailyChest6, m_DailyChest7};
    return m_DailyPayouts;
}

const std::vector<DailyLoginBonusConfig::FixedPayout>& DailyLoginBonusConfig::FixedPayouts() const {
    if (!m_FixedPayoutsBuilt || m_FixedPayouts.size() != m_FixedChestPayouts.size()) {
        m_FixedPayouts.clear();
        for (size_t i = 0; i < m_FixedChestPayouts.size(); ++i)
            m_FixedPayouts.push_back({m_FixedChestPayouts[i], i < m_FixedChests.size() ? m_FixedChests[i] : nullptr});
        m_FixedPayoutsBuilt = true;
    }
    return m_FixedPayouts;
}

std::shared_ptr<DailyLoginBonusConfig> DailyLoginBonusConfig::BuiltIn() {
    auto chest = [](std::vector<RewardableItemCollection::Item> items) { return RewardableItemCollection::Create(items); };
    auto c = std::make_shared<DailyLoginBonusConfig>();
    c->m_DailyChest1 = chest({RewardableItem::Create<CoinReward>(100)});
    c->m_DailyChest2 = chest({RewardableItem::Create<CoinReward>(150)});
    c->m_DailyChest3 = chest({RewardableItem::Create<CoinReward>(150), RewardableItem::Create<UndoConsumableReward>(1)});
    c->m_DailyChest4 = chest({RewardableItem::Create<CoinReward>(200), RewardableItem::Create<WildCardConsumableReward>(1)});
    c->m_DailyChest5 = chest({RewardableItem::Create<CoinReward>(250), RewardableItem::Create<ContinuesConsumableReward>(1)});
    c->m_DailyChest6 = chest({RewardableItem::Create<CoinReward>(300), RewardableItem::Create<WindmillBoosterReward>(1)});
    c->m_DailyChest7 = chest({RewardableItem::Create<CoinReward>(500), RewardableItem::Create<ClearFaceUpsBoosterReward>(1),
                              RewardableItem::Create<LivesUnlimitedReward>(30)});
    c->m_FixedChestPayouts = {15, 30};
    c->m_FixedChests = {
        RewardableItemCollection::Create({RewardableItem::Create<CoinReward>(1000)}, "Halfway There!",
                                         "Fifteen days of play: here is a little extra."),
        RewardableItemCollection::Create({RewardableItem::Create<CoinReward>(2000),
                                          RewardableItem::Create<ThreeWildCardsBoosterReward>(1),
                                          RewardableItem::Create<WindmillBoosterReward>(1),
                                          RewardableItem::Create<ClearFaceUpsBoosterReward>(1)},
                                         "Thirty Days!", "A whole month of play: thank you!"),
    };
    return c;
}

std::shared_ptr<DailyLoginBonusConfig> DailyLoginBonusConfig::LoadAsset() {
    auto& loader = LoaderSlot();
    return loader ? loader() : BuiltIn();
}

void DailyLoginBonusConfig::SetLoaderForTests(Loader loader) { LoaderSlot() = std::move(loader); }

} // namespace Velmora::Data::Configuration
