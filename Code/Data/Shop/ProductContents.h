#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Config/Product.h"
#include "Code/Data/Rewards/RewardableItem.h"

namespace Velmora::Data::Shop {

// A store product's contents as payable rewards, and the payout of a bought product.
class ProductContents {
public:
    static constexpr const char* PURCHASE_CONTEXT = "IAP_purchase";
    using Items = std::vector<std::shared_ptr<Rewards::RewardableItem>>;

    // One reward per catalogue item, in content order. An item whose type names no reward kind (the
    // catalogue refuses such files, so only a hand-made product has one) is logged and left out.
    static Items RewardsOf(const Config::Product& product);
    // Pays every content item in order with the source "IAP_purchase", with no availability test, in one
    // transaction of the preferences store, and returns the items paid.
    static Items PayOut(const Config::Product& product);
};

} // namespace Velmora::Data::Shop
