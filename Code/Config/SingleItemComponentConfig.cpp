/*
 * Resolves a product id to a catalogue product while the tile is being constructed.
 */
#include "Code/Config/SingleItemComponentConfig.h"

#include "Code/Config/ProductResolver.h"
#include "Engine/Log/Log.h"

namespace Velmora::Config {

SingleItemComponentConfig::SingleItemComponentConfig(const std::string& product, CostConfig cost,
                                                     ShopComponentType componentType, std::string componentVariant,
                                                     bool inReducedShop)
    : ShopComponentConfig(cost, componentType, std::move(componentVariant), inReducedShop) {
    // A failed lookup is logged, not thrown, so one unknown id does not stop the remaining tiles
    // from being built.
    if (!ProductResolver::TryResolveProductFromBundleID(product, m_Product))
        Engine::Log::Error("[Shop] failed to resolve Product reference with id: " + product);
}

} // namespace Velmora::Config
