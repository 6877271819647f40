/*
 * Creates reward items from text. The store catalogue and the configuration assets use separate
 * vocabularies, so each has its own factory here. Catalogue text goes through a chain of
 * comparisons and throws when nothing matches, while asset text goes through a table of class
 * names and gives null. Both return a fresh item that carries the quantity exactly as given.
 */
#include "Code/Data/Rewards/RewardableItem.h"

#include <stdexcept>

#include "Code/Data/Rewards/ClearFaceUpsBoosterReward.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/ContinuesConsumableReward.h"
#include "Code/Data/Rewards/LivesReward.h"
#include "Code/Data/Rewards/LivesUnlimitedReward.h"
#include "Code/Data/Rewards/RandomReward.h"
#include "Code/Data/Rewards/ThreeWildCardsBoosterReward.h"
#include "Code/Data/Rewards/UndoConsumableReward.h"
#include "Code/Data/Rewards/WildCardConsumableReward.h"
#include "Code/Data/Rewards/WindmillBoosterReward.h"
#include "Engine/Assets/TypeTable.h"

namespace Velmora::Data::Rewards {

// These are catalogue names, not class names: "Hearts" makes a LivesReward, and "LivesReward"
// itself would throw. No catalogue name makes a RandomReward; that kind comes from assets alone.
std::shared_ptr<RewardableItem> RewardableItem::FromSerialized(const std::string& type, int quantity) {
    if (type == "Coins") return Create<CoinReward>(quantity);
    if (type == "Hearts") return Create<LivesReward>(quantity);
    if (type == "Lives Unlimited") return Create<LivesUnlimitedReward>(quantity);
    if (type == "Undos") return Create<UndoConsumableReward>(quantity);
    if (type == "WildCards") return Create<WildCardConsumableReward>(quantity);
    if (type == "Continues") return Create<ContinuesConsumableReward>(quantity);
    if (type == "Booster_ThreeWildCards") return Create<ThreeWildCardsBoosterReward>(quantity);
    if (type == "Booster_Windmill") return Create<WindmillBoosterReward>(quantity);
    if (type == "Booster_ClearFaceUps") return Create<ClearFaceUpsBoosterReward>(quantity);
    // ProductContents::RewardsOf catches this for each entry, so one unknown type costs a product
    // just that item.
    throw std::runtime_error("Unsupported RewardeableItem type: " + type);
}

namespace {
// The reward kinds an authored asset may name: a fixed table, nothing is made from any other name.
const Engine::TypeTable<RewardableItem>& AssetKinds() {
    // Built on the first call and shared by every later one; the language guarantees that this
    // initialisation runs once, even with several threads.
    static const Engine::TypeTable<RewardableItem> kinds = [] {
        Engine::TypeTable<RewardableItem> t;
        // The texts must match the "type" values in the assets, so renaming a class must not
        // change its text here.
        t.Register<CoinReward>("CoinReward")
            .Register<LivesReward>("LivesReward")
            .Register<LivesUnlimitedReward>("LivesUnlimitedReward")
            .Register<UndoConsumableReward>("UndoConsumableReward")
            .Register<WildCardConsumableReward>("WildCardConsumableReward")
            .Register<ContinuesConsumableReward>("ContinuesConsumableReward")
            .Register<ThreeWildCardsBoosterReward>("ThreeWildCardsBoosterReward")
            .Register<ClearFaceUpsBoosterReward>("ClearFaceUpsBoosterReward")
            .Register<WindmillBoosterReward>("WindmillBoosterReward")
            .Register<RandomReward>("RandomReward");
        return t;
    }();
    return kinds;
}
} // namespace

std::shared_ptr<RewardableItem> RewardableItem::FromAsset(std::string_view kind, int quantity) {
    // Unknown names are answered before Create is asked, which leaves the reader to report the
    // error with its file and path.
    if (!AssetKinds().Knows(kind)) return nullptr;
    std::shared_ptr<RewardableItem> item = AssetKinds().Create(kind);
    // Replaces the default quantity of 1. A negative number is stored as it is and is read as 0
    // through Quantity().
    item->m_Quantity = quantity;
    return item;
}

} // namespace Velmora::Data::Rewards
