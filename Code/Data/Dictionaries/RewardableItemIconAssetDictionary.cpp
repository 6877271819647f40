/*
 * Finds the icon id for a reward from its runtime type. The type's readable name is the key into
 * one shared dictionary, loaded on first use and kept until the test loader changes. The look-ups
 * build on each other: item to type, type to name, name to icon, with an empty text meaning that
 * nothing was found.
 */
#include "Code/Data/Dictionaries/RewardableItemIconAssetDictionary.h"

#include <stdexcept>

#include "Code/Data/Dictionaries/AssetDictionaryReader.h"
#include "Code/Data/Rewards/RewardableItem.h"
#include "Code/Extensions/TypeExtensions.h"

namespace Velmora::Data {
namespace {
struct State {
    std::shared_ptr<RewardableItemIconAssetDictionary> instance;
    RewardableItemIconAssetDictionary::Loader loader;
};
State& S() {
    static State s;
    return s;
}
} // namespace

std::shared_ptr<RewardableItemIconAssetDictionary> RewardableItemIconAssetDictionary::LoadPackaged() {
    return Config::ConfigAsset::LoadOrNone<RewardableItemIconAssetDictionary>(
        ASSET_PATH, TYPE, "[RewardableItemIconAssetDictionary] ", [](const nlohmann::json& object, std::string_view file) {
            return AssetDictionaryReader::Read<RewardableItemIconAssetDictionary>(
                object, file, "reward kind", [](const std::string& text) -> std::optional<std::string> {
                    // The result is only tested to see whether the kind is known; the text itself
                    // becomes the key.
                    if (!Rewards::RewardableItem::FromAsset(text, 0)) return std::nullopt;
                    return text;
                });
        });
}

std::shared_ptr<RewardableItemIconAssetDictionary> RewardableItemIconAssetDictionary::LoadInstance() {
    auto& s = S();
    if (!s.instance) s.instance = s.loader ? s.loader() : LoadPackaged();
    return s.instance;
}

std::string RewardableItemIconAssetDictionary::FetchIconForRewardItem(const Rewards::RewardableItem* item) {
    if (!item) throw std::runtime_error("can't return sprite for item as item reference is null");
    return FetchIconForRewardItemType(typeid(*item));
}

std::string RewardableItemIconAssetDictionary::FetchIconForRewardItemType(const std::type_info& type) {
    std::string icon;
    // A missing dictionary, an unlisted kind and an empty entry all end in the same empty text.
    if (auto d = LoadInstance()) d->TryFetch(TypeExtensions::ToPrettyType(type), icon);
    return icon;
}

bool RewardableItemIconAssetDictionary::TryFetchIconForRewardItem(const Rewards::RewardableItem* item, std::string& icon) {
    icon.clear();
    // The null check comes first because FetchIconForRewardItem throws without an item.
    if (item) icon = FetchIconForRewardItem(item);
    return !icon.empty();
}

void RewardableItemIconAssetDictionary::SetLoaderForTests(Loader loader) {
    S().loader = std::move(loader);
    S().instance.reset();
}

} // namespace Velmora::Data
