#pragma once
#include "Code/Config/SingleItemComponentConfig.h"

namespace Velmora::Config {

// A two-row tile selling one product drawn with the bundle artwork named by BundleName.
class BundleComponentConfig : public SingleItemComponentConfig {
public:
    BundleComponentConfig(const std::string& product, CostConfig cost, ShopComponentType componentType,
                          std::string componentVariant, bool inReducedShop, std::string bundleName)
        : SingleItemComponentConfig(product, cost, componentType, std::move(componentVariant), inReducedShop),
          m_BundleName(std::move(bundleName)) {}

    const std::string& BundleName() const { return m_BundleName; }
    int RowHeight() const override { return 2; }

private:
    std::string m_BundleName;
};

} // namespace Velmora::Config
