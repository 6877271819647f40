/*
 * Answers whether a promotion has run out, from its copied expiry, and whether a product was
 * bought, from the shared data.
 */
#include "Code/Data/Promotion/ActivePromotion.h"

#include <algorithm>

#include "Code/Data/DataClock.h"

namespace Velmora::Data::Promotions {

bool ActivePromotion::Expired() const { return DataClock::Now() > Expiry; }

bool ActivePromotion::IsProductPurchased(const std::string& id) const {
    const auto& bought = Data->PurchasedProducts;
    return std::find(bought.begin(), bought.end(), id) != bought.end();
}

} // namespace Velmora::Data::Promotions
