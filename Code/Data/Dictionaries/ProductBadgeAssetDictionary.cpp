/*
 * Turns a product badge type into the template text listed for it in a packaged asset. Look-ups
 * share one cached dictionary, filled on first use by the test loader if one is set and from the
 * asset otherwise. One name function serves both to parse the asset's keys and to write error
 * messages, so renaming a type there also changes which keys are accepted.
 */
#include "Code/Data/Dictionaries/ProductBadgeAssetDictionary.h"

#include "Code/Data/Dictionaries/AssetDictionaryReader.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data {
using Config::ProductBadgeType;

namespace {
struct State {
    std::shared_ptr<ProductBadgeAssetDictionary> instance;
    ProductBadgeAssetDictionary::Loader loader;
};
State& S() {
    static State s;
    return s;
}
} // namespace

const char* ProductBadgeTypeName(ProductBadgeType type) {
    switch (type) {
    case ProductBadgeType::None: return "None";
    case ProductBadgeType::MostPopular: return "MostPopular";
    case ProductBadgeType::BestValue: return "BestValue";
    case ProductBadgeType::Percentage: return "Percentage";
    case ProductBadgeType::PercentageSmall: return "PercentageSmall";
    }
    return "Unknown";
}

std::string ProductBadgeAssetDictionary::KeyText(const ProductBadgeType& key) const { return ProductBadgeTypeName(key); }

std::shared_ptr<ProductBadgeAssetDictionary> ProductBadgeAssetDictionary::LoadPackaged() {
    return Config::ConfigAsset::LoadOrNone<ProductBadgeAssetDictionary>(
        ASSET_PATH, TYPE, "[ProductBadgeAssetDictionary] ", [](const nlohmann::json& object, std::string_view file) {
            return AssetDictionaryReader::Read<ProductBadgeAssetDictionary>(
                object, file, "ProductBadgeType", [](const std::string& text) -> std::optional<ProductBadgeType> {
                    // Tries the values 0 up to PercentageSmall, so a type numbered above it is
                    // rejected as a key until this bound is raised.
                    for (int i = 0; i <= static_cast<int>(ProductBadgeType::PercentageSmall); ++i)
                        if (text == ProductBadgeTypeName(static_cast<ProductBadgeType>(i)))
                            return static_cast<ProductBadgeType>(i);
                    return std::nullopt;
                });
        });
}

bool ProductBadgeAssetDictionary::ResolveDictionaryAssetReference(std::shared_ptr<ProductBadgeAssetDictionary>& dictionary) {
    auto& s = S();
    // A failed load leaves the cache null, so the next call loads again.
    if (!s.instance) s.instance = s.loader ? s.loader() : LoadPackaged();
    dictionary = s.instance;
    return dictionary != nullptr;
}

bool ProductBadgeAssetDictionary::ResolveBadgeForType(ProductBadgeType type, std::string& badgeTemplate) {
    // Cleared first so that no earlier text survives a false return.
    badgeTemplate.clear();
    std::shared_ptr<ProductBadgeAssetDictionary> dictionary;
    if (!ResolveDictionaryAssetReference(dictionary)) {
        Engine::Log::Error(
            "failed to resolve ProductBadge template as no ProductBadgeAssetDictionary referecnce was found in the expected location");
        return false;
    }
    if (type == ProductBadgeType::None) return false;
    // TryFetch is false both for an unlisted type and for one listed with an empty template.
    if (dictionary->TryFetch(type, badgeTemplate)) return true;
    Engine::Log::Error(std::string("failed to resolve ProductBadge template for type: ") + ProductBadgeTypeName(type));
    return false;
}

void ProductBadgeAssetDictionary::SetLoaderForTests(Loader loader) {
    S().loader = std::move(loader);
    // Without the reset a dictionary already cached would hide the new loader.
    S().instance.reset();
}

} // namespace Velmora::Data
