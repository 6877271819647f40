#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Code/Config/Product.h"
#include "Code/Data/Rewards/RewardableItem.h"

namespace Velmora::UI {

// One store purchase as the shop and the promotion popups make it: the wait overlay from the request until
// the store answers, then on success the payout (source "IAP_purchase", saved at once) and the success
// view that presents what was paid. Everything the answer needs is carried by value, so an answer that
// arrives after its opener is gone still pays, exactly once.
class StorePurchase {
public:
    using Items = std::vector<std::shared_ptr<Data::Rewards::RewardableItem>>;
    // Runs after the payout, before the success view opens; openers that may be gone guard themselves.
    using OnPaid = std::function<void(const Data::Product::Product& product, const Items& paid)>;
    using OnFailed = std::function<void()>;

    // False (logged) when there is no purchase service; the purchase service's own refusals and the store's
    // failures come back through onFailed.
    static bool Start(const Data::Product::Product& product, OnPaid onPaid, OnFailed onFailed = {});
};

} // namespace Velmora::UI
