#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Config/PromotionConfig.h"
#include "Code/Data/Promotion/PromotionData.h"

namespace Velmora::Data::Promotions {

// A promotion as the screens see it: its configuration and its saved data (shared, not copied), with the
// expiry copied when the view was made.
class ActivePromotion {
public:
    ActivePromotion(Velmora::Config::PromotionConfig config, std::shared_ptr<PromotionData> data)
        : Expiry(data->Expiry), Config(std::move(config)), Data(std::move(data)) {}

    Engine::DateTime Expiry;
    Velmora::Config::PromotionConfig Config;
    std::shared_ptr<PromotionData> Data;

    const std::vector<std::string>& PurchasedProducts() const { return Data->PurchasedProducts; }
    // Strictly later than Expiry (the data already counts the tick of Expiry as expired).
    bool Expired() const;
    bool Available() const { return Data->State != PromotionState::Purchased && !Expired(); }
    bool IsProductPurchased(const Velmora::Config::Product& product) const { return IsProductPurchased(product.BundleID()); }
    bool IsProductPurchased(const std::string& id) const;
};

} // namespace Velmora::Data::Promotions
