#pragma once
#include "Code/Config/Product.h"
#include "Code/Config/ShopComponentConfig.h"

namespace Velmora::Data::Shop {

// A tile selling one product. A product id that is not in the catalogue logs "[Shop] failed to resolve
// Product reference with id: <id>" and leaves the empty (invalid) product.
class SingleItemComponentConfig : public ShopComponentConfig {
public:
    SingleItemComponentConfig(const std::string& product, CostConfig cost, ShopComponentType componentType,
                              std::string componentVariant, bool inReducedShop);

    const Data::Product::Product& Product() const { return m_Product; }

private:
    Data::Product::Product m_Product;
};

} // namespace Velmora::Data::Shop
