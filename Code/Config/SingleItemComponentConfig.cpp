#include "Code/Config/SingleItemComponentConfig.h"

#include "Code/Config/ProductResolver.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data::Shop {

SingleItemComponentConfig::SingleItemComponentConfig(const std::string& product, CostConfig cost,
                                                     ShopComponentType componentType, std::string componentVariant,
                                                     bool inReducedShop)
    : ShopComponentConfig(cost, componentType, std::move(componentVariant), inReducedShop) {
    if (!Data::Product::ProductResolver::TryResolveProductFromBundleID(product, m_Product))
        Engine::Log::Error("[Shop] failed to resolve Product reference with id: " + product);
}

} // namespace Velmora::Data::Shop
