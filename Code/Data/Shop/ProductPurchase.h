#pragma once
#include <functional>

#include "Code/Config/Product.h"
#include "Code/Data/Shop/ProductContents.h"

namespace Velmora::Data::Shop {

// One store purchase of a product and what it pays: the request through the purchase service and, once the
// store has delivered, the payout of the product's contents (ProductContents::PayOut: the source
// "IAP_purchase", all of it in one transaction of the preferences store). Everything the answer needs is
// carried by value, so an answer that arrives after its requester is gone still pays, exactly once.
class ProductPurchase {
public:
    using Items = ProductContents::Items;
    // Runs once the service is found, just before the store is asked (a refused request answers at once).
    using OnRequesting = std::function<void()>;
    // The store's answer: on success after the payout, with the items paid; on failure with none.
    using OnAnswered = std::function<void(bool success, const Items& paid)>;

    // False (logged) when there is no purchase service; the purchase service's own refusals and the store's
    // failures come back through onAnswered.
    static bool Start(const Config::Product& product, OnRequesting onRequesting, OnAnswered onAnswered);
};

} // namespace Velmora::Data::Shop
