#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Code/Config/Product.h"
#include "Code/Data/Dictionaries/AssetDictionary.h"

namespace Velmora::Data {

// Product badge templates by badge type. A template is the registered id of the badge view's builder.
class ProductBadgeAssetDictionary : public AssetDictionary<Config::ProductBadgeType, std::string> {
public:
    static constexpr const char* ASSET_PATH = "Dictionaries/AssetDictionary (ProductBadge templates)";
    using AssetDictionary::AssetDictionary;

    static bool ResolveDictionaryAssetReference(std::shared_ptr<ProductBadgeAssetDictionary>& dictionary);
    // False without a log for None; false with an error log when the dictionary or the entry is missing.
    static bool ResolveBadgeForType(Config::ProductBadgeType type, std::string& badgeTemplate);

    static constexpr const char* TYPE = "ProductBadgeAssetDictionary";
    // The packaged asset; none when it is missing or cannot be read (logged). Keys are badge type names.
    static std::shared_ptr<ProductBadgeAssetDictionary> LoadPackaged();
    using Loader = std::function<std::shared_ptr<ProductBadgeAssetDictionary>()>;
    static void SetLoaderForTests(Loader loader);

protected:
    std::string KeyText(const Config::ProductBadgeType& key) const override;
};

const char* ProductBadgeTypeName(Config::ProductBadgeType type);

} // namespace Velmora::Data
