#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Config/Product.h"

namespace Velmora::Config {

// The product catalogue, read once at start-up from "config/products.json" and kept for the process.
//
// File: { "products": [ { "bundleID", "title", "description", "badgeType", "badgeText", "productType",
// "contents": [ { "itemType", "amount" } ] } ] }. Absent texts read as "", an absent amount as 0; a value of
// the wrong kind, a file without a "products" array or a product without a "contents" array is a
// ConfigException; an item type that names no reward kind raises "Unsupported RewardeableItem type: " +
// type. A product type that does not parse logs "[ProductResolver] failed to deserialize <id> ProductType
// from: <text>" and reads as Consumable; a badge type that does not parse reads as None.
class ProductResolver {
public:
    static constexpr std::string_view FILE_PATH = "config/products.json";

    // Replaces the catalogue by the one in the text; on a failure the catalogue is left as it was.
    static void LoadAllProducts(std::string_view text);
    // Empty until loaded.
    static const std::vector<Product>& Products();
    static bool Loaded();
    // The first product whose id equals `id` exactly. A lookup while the catalogue is missing or empty is
    // a ConfigException "[ProductResolver] failed to resolve product reference from id: <id> as no
    // products exist".
    static bool TryResolveProductFromBundleID(const std::string& id, Product& product);
    // Forgets the catalogue (tests).
    static void Reset();

    // Builds one product from its file entry (an object), naming `where` in errors.
    static Product FromSerialized(const nlohmann::json& entry, std::string_view where);
};

} // namespace Velmora::Config
