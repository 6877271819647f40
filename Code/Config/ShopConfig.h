#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Code/Config/ShopComponentConfig.h"

namespace Velmora::Config {

// The shop's tiles in file order, from "config/shop.json": { "components": [ { "componentType": ..., ... } ] }.
class ShopConfig {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "Velmora.Data.Shop.ShopConfig";

    explicit ShopConfig(std::vector<std::shared_ptr<const ShopComponentConfig>> components);
    // Reads the file text through the component converter; ConfigException on any fault.
    static ShopConfig FromJson(std::string_view text, std::string_view file);

    const std::vector<std::shared_ptr<const ShopComponentConfig>>& Components() const { return m_Components; }
    // The components shown before the shop is expanded, in the same order.
    const std::vector<std::shared_ptr<const ShopComponentConfig>>& ReducedShopComponents() const { return m_Reduced; }

private:
    std::vector<std::shared_ptr<const ShopComponentConfig>> m_Components;
    std::vector<std::shared_ptr<const ShopComponentConfig>> m_Reduced;
};

} // namespace Velmora::Config
