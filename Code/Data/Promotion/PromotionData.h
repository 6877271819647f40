#pragma once
#include <string>
#include <vector>

#include "Code/Data/Promotion/PromotionState.h"
#include "Engine/Time/DateTime.h"

namespace Velmora::Data::Promotions {

// The saved state of one promotion since its last activation.
class PromotionData {
public:
    explicit PromotionData(Engine::DateTime expiry) : Expiry(expiry) {}
    PromotionData(Engine::DateTime expiry, Engine::DateTime lastShown, Engine::DateTime refresh, PromotionState state,
                  std::vector<std::string> purchasedProducts)
        : Expiry(expiry), LastShown(lastShown), Refresh(refresh), State(state),
          PurchasedProducts(std::move(purchasedProducts)) {}

    // The end of the window in which it was activated.
    Engine::DateTime Expiry;
    // When its popup was last shown; the minimum date-time until then.
    Engine::DateTime LastShown = Engine::DateTime::MinValue();
    // For an expired repeating promotion: Expiry + the repeat interval.
    Engine::DateTime Refresh = Engine::DateTime::MinValue();
    PromotionState State = PromotionState::Active;
    // The product ids bought during this activation, in purchase order.
    std::vector<std::string> PurchasedProducts;

    // The very tick of Expiry already counts as expired.
    bool IsExpired(Engine::DateTime now) const { return now >= Expiry; }
};

} // namespace Velmora::Data::Promotions
