/*
 * Turns the catalogue text into Product values and answers lookups by bundle id from one
 * process-wide list. LoadAllProducts builds every entry through FromSerialized into a local vector
 * and stores it only at the end, so an exception midway changes nothing. The list is an optional,
 * which lets Loaded tell a catalogue without products from one that was not read, though a lookup
 * throws in both states.
 */
#include "Code/Config/ProductResolver.h"

#include <array>

#include "Code/Config/ConfigException.h"
#include "Code/Config/ConfigJson.h"
#include "Engine/Log/Log.h"

namespace Velmora::Config {

namespace {

// A function-local static is built on the first call, so the catalogue does not depend on the
// initialisation order of other files.
std::optional<std::vector<Product>>& Catalogue() {
    static std::optional<std::vector<Product>> catalogue;
    return catalogue;
}

// Names are compared exactly, case included, and one unlisted name makes the whole load throw.
constexpr std::array<std::string_view, 9> ITEM_TYPES = {
    "Coins", "Hearts", "Lives Unlimited", "Undos", "WildCards", "Continues",
    "Booster_ThreeWildCards", "Booster_Windmill", "Booster_ClearFaceUps"};

const std::string_view FILE = ProductResolver::FILE_PATH;

} // namespace

Product ProductResolver::FromSerialized(const nlohmann::json& entry, std::string_view where) {
    ConfigJson::RequireObject(entry, FILE, where);
    const std::string id = ConfigJson::Text(entry, "bundleID", FILE, where);
    const nlohmann::json* contents = ConfigJson::Find(entry, "contents");
    // An absent key and a wrong kind fail together, with "nothing" standing in where there is no
    // value to pass to KindOf. An empty array is accepted and gives a product whose Valid() is
    // false.
    if (!contents || !contents->is_array())
        ConfigJson::Fail(FILE, ConfigJson::Path(where, "contents"),
                         "expected an array, found " + (contents ? ConfigJson::KindOf(*contents) : std::string("nothing")));
    std::vector<CatalogueItem> items;
    for (size_t i = 0; i < contents->size(); ++i) {
        const std::string at = ConfigJson::Path(where, "contents", i);
        const nlohmann::json& item = (*contents)[i];
        ConfigJson::RequireObject(item, FILE, at);
        std::string type = ConfigJson::Text(item, "itemType", FILE, at);
        const int32_t amount = ConfigJson::Int32(item, "amount", FILE, at);
        bool known = false;
        for (std::string_view name : ITEM_TYPES) known = known || name == type;
        if (!known) throw ConfigException("Unsupported RewardeableItem type: " + type);
        items.push_back({std::move(type), amount});
    }

    const std::string typeText = ConfigJson::Text(entry, "productType", FILE, where);
    ProductType type = ProductType::Consumable;
    // Consumable is already set, so the last branch only logs. An absent productType reads as an
    // empty text and takes that branch too.
    if (typeText == "NonConsumable") type = ProductType::NonConsumable;
    else if (typeText == "Subscription") type = ProductType::Subscription;
    else if (typeText != "Consumable")
        Engine::Log::Error("[ProductResolver] failed to deserialize " + id + " ProductType from: " + typeText);

    const std::string badgeText = ConfigJson::Text(entry, "badgeType", FILE, where);
    ProductBadgeType badge = ProductBadgeType::None;
    // Unlike the product type, an unmatched badge name keeps None without a log entry.
    if (badgeText == "MostPopular") badge = ProductBadgeType::MostPopular;
    else if (badgeText == "BestValue") badge = ProductBadgeType::BestValue;
    else if (badgeText == "Percentage") badge = ProductBadgeType::Percentage;
    else if (badgeText == "PercentageSmall") badge = ProductBadgeType::PercentageSmall;

    return Product(id, ConfigJson::Text(entry, "title", FILE, where), ConfigJson::Text(entry, "description", FILE, where),
                   type, std::move(items), badge, ConfigJson::Text(entry, "badgeText", FILE, where));
}

void ProductResolver::LoadAllProducts(std::string_view text) {
    const nlohmann::json root = ConfigJson::Parse(text, FILE);
    ConfigJson::RequireObject(root, FILE, "root");
    const nlohmann::json* products = ConfigJson::Find(root, "products");
    if (!products || !products->is_array())
        ConfigJson::Fail(FILE, "products",
                         "expected an array, found " + (products ? ConfigJson::KindOf(*products) : std::string("nothing")));
    std::vector<Product> loaded;
    loaded.reserve(products->size());
    for (size_t i = 0; i < products->size(); ++i) loaded.push_back(FromSerialized((*products)[i], ConfigJson::Path("", "products", i)));
    Catalogue() = std::move(loaded);
}

const std::vector<Product>& ProductResolver::Products() {
    // Gives the returned reference something to bind to before loading. References to products of
    // a loaded catalogue end with the next LoadAllProducts or Reset.
    static const std::vector<Product> EMPTY;
    return Catalogue() ? *Catalogue() : EMPTY;
}

bool ProductResolver::Loaded() { return Catalogue().has_value(); }

bool ProductResolver::TryResolveProductFromBundleID(const std::string& id, Product& product) {
    // Throwing here means that a false result says one thing only: the catalogue has products and
    // none has this id.
    if (!Catalogue() || Catalogue()->empty())
        throw ConfigException("[ProductResolver] failed to resolve product reference from id: " + id +
                              " as no products exist");
    for (const Product& candidate : *Catalogue()) {
        if (candidate.BundleID() == id) {
            product = candidate;
            return true;
        }
    }
    // A miss overwrites the output with the default, invalid product, so a caller that reuses its
    // variable does not keep the previous match.
    product = Product();
    return false;
}

void ProductResolver::Reset() { Catalogue().reset(); }

} // namespace Velmora::Config
