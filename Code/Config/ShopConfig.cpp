/*
 * Loads the shop's component list and derives from it the shorter list for the reduced shop.
 * FromJson converts the elements in order, and the constructor then picks out those flagged for
 * the reduced view.
 */
#include "Code/Config/ShopConfig.h"

#include "Code/Config/ConfigJson.h"
#include "Code/Config/ShopComponentConfigConverter.h"

namespace Velmora::Config {

ShopConfig::ShopConfig(std::vector<std::shared_ptr<const ShopComponentConfig>> components)
    : m_Components(std::move(components)) {
    // Reads the member because the parameter has been moved from. Each pointer must be non-null;
    // both lists share the same component objects.
    for (const auto& component : m_Components)
        if (component->InReducedShop()) m_Reduced.push_back(component);
}

ShopConfig ShopConfig::FromJson(std::string_view text, std::string_view file) {
    const nlohmann::json root = ConfigJson::Parse(text, file);
    ConfigJson::RequireObject(root, file, "root");
    std::vector<std::shared_ptr<const ShopComponentConfig>> components;
    if (const nlohmann::json* list = ConfigJson::Find(root, "components")) {
        if (!list->is_array()) ConfigJson::Fail(file, "components", "expected an array, found " + ConfigJson::KindOf(*list));
        for (size_t i = 0; i < list->size(); ++i)
            if (auto component = ShopComponentConfigConverter::ReadJson((*list)[i], file, ConfigJson::Path("", "components", i)))
                components.push_back(std::move(component));
    }
    return ShopConfig(std::move(components));
}

} // namespace Velmora::Config
