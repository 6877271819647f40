#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "Code/Data/Dictionaries/AssetDictionary.h"

namespace Velmora::Data {
namespace Rewards {
class RewardableItem;
}

// Reward icons by the reward kind's readable type name ("CoinReward", ...). Icons are sprite ids of
// the procedural icon set.
class RewardableItemIconAssetDictionary : public AssetDictionary<std::string, std::string> {
public:
    static constexpr const char* ASSET_PATH = "Dictionaries/AssetDictionary (RewardableItem icons)";
    using AssetDictionary::AssetDictionary;

    // The cached dictionary, loaded on first use; null while the asset is missing (tried again next call).
    static std::shared_ptr<RewardableItemIconAssetDictionary> LoadInstance();
    // Throws "can't return sprite for item as item reference is null" for no item.
    static std::string FetchIconForRewardItem(const Rewards::RewardableItem* item);
    // Empty when not found.
    static std::string FetchIconForRewardItemType(const std::type_info& type);
    static bool TryFetchIconForRewardItem(const Rewards::RewardableItem* item, std::string& icon);

    static constexpr const char* TYPE = "RewardableItemIconAssetDictionary";
    // The packaged asset; none when it is missing or cannot be read (logged). Keys are reward kind names.
    static std::shared_ptr<RewardableItemIconAssetDictionary> LoadPackaged();
    using Loader = std::function<std::shared_ptr<RewardableItemIconAssetDictionary>()>;
    // Tests: replace how the asset is loaded (empty: the packaged asset) and drop the cache.
    static void SetLoaderForTests(Loader loader);
};

} // namespace Velmora::Data
