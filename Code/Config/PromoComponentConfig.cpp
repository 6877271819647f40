/*
 * Builds the shop tile of a promotion and answers whether it is available. The tile keeps the
 * promotion's id rather than its state and asks the registered source on each call, so the answer
 * can change during the tile's life. All tiles share that one source.
 */
#include "Code/Config/PromoComponentConfig.h"

#include "Code/Config/PromotionConfig.h"

namespace Velmora::Config {

namespace {
// Not owned: the source must be replaced or set to null before it is destroyed.
const IPromotionAvailability* s_Availability = nullptr;

ProductBadgeType BadgeFromName(const std::string& name) {
    if (name == "MostPopular") return ProductBadgeType::MostPopular;
    if (name == "BestValue") return ProductBadgeType::BestValue;
    if (name == "Percentage") return ProductBadgeType::Percentage;
    if (name == "PercentageSmall") return ProductBadgeType::PercentageSmall;
    // "None", as ForPromotion passes it, also ends here.
    return ProductBadgeType::None;
}
} // namespace

PromoComponentConfig::PromoComponentConfig(CostConfig cost, ShopComponentType componentType,
                                           std::string componentVariant, const std::string& badgeType,
                                           std::string badgeText, bool inReducedShop, std::string promoId)
    : ShopComponentConfig(cost, componentType, std::move(componentVariant), inReducedShop),
      m_PromoID(std::move(promoId)), m_BadgeText(std::move(badgeText)), m_BadgeType(BadgeFromName(badgeType)) {}

PromoComponentConfig PromoComponentConfig::ForPromotion(const PromotionConfig& promotion) {
    return PromoComponentConfig(promotion.Cost(), ShopComponentType::Promo, promotion.ShopWidgetIdentifier(), "None",
                                "", true, promotion.Id());
}

bool PromoComponentConfig::Available() const {
    bool available = false;
    // The order matters: the source is checked before it is called, and available is read only
    // after the call has set it.
    return s_Availability && s_Availability->TryFetchPromotionAvailability(m_PromoID, available) && available;
}

void PromoComponentConfig::SetPromotionAvailability(const IPromotionAvailability* source) { s_Availability = source; }

} // namespace Velmora::Config
