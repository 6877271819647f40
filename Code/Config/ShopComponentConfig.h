#pragma once
#include <string>

#include "Code/Config/CostConfig.h"

namespace Velmora::Config {

enum class ShopComponentType { None = 0, SingleItem = 1, Bundle = 2, Promo = 4 };

// One shop tile. Read-only after construction; the kinds add what they sell.
class ShopComponentConfig {
public:
    ShopComponentConfig(CostConfig cost, ShopComponentType componentType, std::string componentVariant,
                        bool inReducedShop)
        : m_Cost(cost), m_ComponentType(componentType), m_ComponentVariant(std::move(componentVariant)),
          m_InReducedShop(inReducedShop) {}
    virtual ~ShopComponentConfig() = default;

    const CostConfig& Cost() const { return m_Cost; }
    ShopComponentType ComponentType() const { return m_ComponentType; }
    // Name of the tile template variant: the default template's name + " (" + variant + ")".
    const std::string& ComponentVariant() const { return m_ComponentVariant; }
    // Shown before the shop is expanded.
    bool InReducedShop() const { return m_InReducedShop; }

    virtual int RowHeight() const { return 1; }
    virtual bool Available() const { return true; }

private:
    CostConfig m_Cost;
    ShopComponentType m_ComponentType;
    std::string m_ComponentVariant;
    bool m_InReducedShop;
};

} // namespace Velmora::Config
