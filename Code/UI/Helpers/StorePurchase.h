#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Code/Config/Product.h"
#include "Code/Data/Shop/ProductContents.h"

namespace Velmora::UI {

// One store purchase as the shop and the promotion popups present it: the wait overlay from the request
// until the store answers, then on success, once the data side has paid it (Data::Shop::ProductPurchase:
// source "IAP_purchase", saved at once), the success view that presents what was paid. An answer that
// arrives after its opener is gone still pays, exactly once.
class StorePurchase {
public:
    using Items = Data::Shop::ProductContents::Items;
    // Runs after the payout, before the success view opens; openers that may be gone guard themselves.
    using OnPaid = std::function<void(const Config::Product& product, const Items& paid)>;
    using OnFailed = std::function<void()>;

    // False (logged) when there is no purchase service; the purchase service's own refusals and the store's
    // failures come back through onFailed.
    static bool Start(const Config::Product& product, OnPaid onPaid, OnFailed onFailed = {});
};

} // namespace Velmora::UI
