#include "Code/Data/Shop/ProductContents.h"

#include <exception>

#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Data::Shop {

ProductContents::Items ProductContents::RewardsOf(const Config::Product& product) {
    Items items;
    for (const Config::CatalogueItem& entry : product.Contents()) {
        try {
            items.push_back(Rewards::RewardableItem::FromSerialized(entry.ItemType, entry.Amount));
        } catch (const std::exception& e) {
            Engine::Log::Error("[Shop] product " + product.BundleID() + " holds an item that cannot be paid: " + e.what());
        }
    }
    return items;
}

ProductContents::Items ProductContents::PayOut(const Config::Product& product) {
    Items items = RewardsOf(product);
    Items paid;
    {
        // What the player paid for is theirs whatever their level (a booster bought before boosters are
        // introduced waits in its bank), and it reaches the store at once: a kill or a failing disk never
        // leaves part of a purchase saved.
        Engine::Prefs::Transaction together;
        for (auto& item : items) {
            if (!item) continue;
            item->Payout(PURCHASE_CONTEXT);
            paid.push_back(item);
        }
    }
    Engine::Log::Info("[Shop] paid " + std::to_string(paid.size()) + " item(s) of " + product.BundleID());
    return paid;
}

} // namespace Velmora::Data::Shop
