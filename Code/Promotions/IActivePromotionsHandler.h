#pragma once
#include <string>
#include <vector>

#include "Code/Config/Product.h"
#include "Code/Data/Promotion/ActivePromotion.h"

namespace Velmora::Data::Promotions {

// What the game session and the hub are handed to reach the promotions.
class IActivePromotionsHandler {
public:
    virtual ~IActivePromotionsHandler() = default;
    // Every saved promotion, whatever its state, after a refresh.
    virtual std::vector<ActivePromotion> RequestActivePromotions() = 0;
    virtual void NotifyPromotionShown(const std::string& id) = 0;
    virtual void NotifyPromotionProductPurchased(const std::string& id, const Config::Product& product) = 0;
};

} // namespace Velmora::Data::Promotions
