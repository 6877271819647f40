#include "Code/Data/Shop/ProductContents.h"

#include <exception>

#include "Engine/Log/Log.h"

namespace Velmora::Data::Shop {

ProductContents::Items ProductContents::RewardsOf(const Product::Product& product) {
    Items items;
    for (const Product::CatalogueItem& entry : product.Contents()) {
        try {
            items.push_back(Rewards::RewardableItem::FromSerialized(entry.ItemType, entry.Amount));
        } catch (const std::exception& e) {
            Engine::Log::Error("[Shop] product " + product.BundleID() + " holds an item that cannot be paid: " + e.what());
        }
    }
    return items;
}

ProductContents::Items ProductContents::PayOut(const Product::Product& product) {
    Items items = RewardsOf(product);
    Items paid;
    for (auto& item : items) {
        if (!item || !item->Available()) continue;
        item->Payout(PURCHASE_CONTEXT);
        paid.push_back(item);
    }
    Engine::Log::Info("[Shop] paid " + std::to_string(paid.size()) + " item(s) of " + product.BundleID());
    return paid;
}

} // namespace Velmora::Data::Shop
