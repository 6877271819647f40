/*
 * Turns one JSON object into the matching kind of shop component. ReadJson first settles the
 * component type, then reads the fields common to the kinds, and finally the fields of the chosen
 * kind. It keeps no state, and where is the object's path, extended with each key to locate
 * errors.
 */
#include "Code/Config/ShopComponentConfigConverter.h"

#include "Code/Config/BundleComponentConfig.h"
#include "Code/Config/ConfigJson.h"
#include "Code/Config/PromoComponentConfig.h"

namespace Velmora::Config {

std::shared_ptr<const ShopComponentConfig> ShopComponentConfigConverter::ReadJson(const nlohmann::json& object,
                                                                                 std::string_view file,
                                                                                 std::string_view where) {
    ConfigJson::RequireObject(object, file, where);
    const nlohmann::json* typeValue = ConfigJson::Find(object, COMPONENT_TYPE_KEY);
    const std::string typePath = ConfigJson::Path(where, COMPONENT_TYPE_KEY);
    // The code below dereferences typeValue, so it relies on Fail not returning.
    if (!typeValue) ConfigJson::Fail(file, typePath, "is missing");
    std::string text;
    if (typeValue->is_string()) text = typeValue->get<std::string>();
    else if (typeValue->is_number_integer()) text = typeValue->dump();
    else ConfigJson::Fail(file, typePath, "expected a ShopComponentType name, found " + ConfigJson::KindOf(*typeValue));

    // Left without a value because each branch either assigns it or fails. The number 3 becomes
    // "3", matches nothing and is rejected.
    ShopComponentType type;
    if (text == "None" || text == "0") type = ShopComponentType::None;
    else if (text == "SingleItem" || text == "1") type = ShopComponentType::SingleItem;
    else if (text == "Bundle" || text == "2") type = ShopComponentType::Bundle;
    else if (text == "Promo" || text == "4") type = ShopComponentType::Promo;
    else ConfigJson::Fail(file, typePath, "'" + text + "' names no ShopComponentType");

    // Returning before the other fields are read means a None entry needs no cost, variant or
    // product, and nothing in those fields is checked.
    if (type == ShopComponentType::None) return nullptr;
    const nlohmann::json* costValue = ConfigJson::Find(object, "cost");
    // A missing cost is allowed and gives a default CostConfig.
    const CostConfig cost = costValue ? CostConfig::FromJson(*costValue, file, ConfigJson::Path(where, "cost")) : CostConfig();
    const std::string variant = ConfigJson::Text(object, "componentVariant", file, where);
    const bool reduced = ConfigJson::Bool(object, "inReducedShop", file, where);
    switch (type) {
    case ShopComponentType::SingleItem:
        return std::make_shared<SingleItemComponentConfig>(ConfigJson::Text(object, "product", file, where), cost, type,
                                                           variant, reduced);
    case ShopComponentType::Bundle:
        return std::make_shared<BundleComponentConfig>(ConfigJson::Text(object, "product", file, where), cost, type,
                                                       variant, reduced,
                                                       ConfigJson::Text(object, "bundleName", file, where));
    // Only Promo arrives here: None has already returned and unknown values have failed. A new
    // enum member needs its own case, or it would be built as a promo.
    default:
        return std::make_shared<PromoComponentConfig>(cost, type, variant,
                                                      ConfigJson::Text(object, "badgeType", file, where),
                                                      ConfigJson::Text(object, "badgeText", file, where), reduced,
                                                      ConfigJson::Text(object, "promoId", file, where));
    }
}

} // namespace Velmora::Config
