#pragma once
#include "Code/Config/IPromotionAvailability.h"
#include "Code/Config/Product.h"
#include "Code/Config/ShopComponentConfig.h"

namespace Velmora::Config {

class PromotionConfig;

// A two-row tile for a timed promotion, available while the promotion is saved and its view available.
class PromoComponentConfig : public ShopComponentConfig {
public:
    PromoComponentConfig(CostConfig cost, ShopComponentType componentType, std::string componentVariant,
                         const std::string& badgeType, std::string badgeText, bool inReducedShop, std::string promoId);
    // The entry the shop adds for an available promotion: its cost, type Promo, its shop widget as the
    // variant, no badge, shown in the reduced shop.
    static PromoComponentConfig ForPromotion(const PromotionConfig& promotion);

    const std::string& PromoID() const { return m_PromoID; }
    const std::string& BadgeText() const { return m_BadgeText; }
    ProductBadgeType BadgeType() const { return m_BadgeType; }
    int RowHeight() const override { return 2; }
    bool Available() const override;

    // The promotion manager of the process (none before the start-up made it: every promotion tile is
    // unavailable).
    static void SetPromotionAvailability(const IPromotionAvailability* source);

private:
    std::string m_PromoID;
    std::string m_BadgeText;
    ProductBadgeType m_BadgeType;
};

} // namespace Velmora::Config
