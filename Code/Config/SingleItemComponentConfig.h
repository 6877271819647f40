#pragma once
#include "Code/Config/Product.h"
#include "Code/Config/ShopComponentConfig.h"

namespace Velmora::Config {

// A tile selling one product. A product id that is not in the catalogue logs "[Shop] failed to resolve
// Product reference with id: <id>" and leaves the empty (invalid) product.
class SingleItemComponentConfig : public ShopComponentConfig {
public:
    SingleItemComponentConfig(const std::string& product, CostConfig cost, ShopComponentType componentType,
                              std::string componentVariant, bool inReducedShop);

    const Config::Product& Product() const { return m_Product; }

private:
    Config::Product m_Product;
};

} // namespace Velmora::Config
