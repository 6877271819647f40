/*
 * Sends a product to the purchase service and pays its contents when the store reports success.
 * The payout happens inside the answer, before the requester is told.
 */
#include "Code/Data/Shop/ProductPurchase.h"

#include <string>
#include <utility>

#include "Code/Service/Store/PurchaseService.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data::Shop {

bool ProductPurchase::Start(const Config::Product& product, OnRequesting onRequesting, OnAnswered onAnswered) {
    Services::PurchaseService* service = Services::PurchaseService::Instance();
    if (!service) {
        Engine::Log::Error("[Shop] no purchase service to buy " + product.BundleID() + " with");
        return false;
    }
    if (onRequesting) onRequesting();
    service->InitiatePurchase(product.BundleID(), [product, onAnswered = std::move(onAnswered)](bool success, const std::string&) {
        // Paid and saved here, in the store's delivery: whoever asked only presents.
        const Items paid = success ? ProductContents::PayOut(product) : Items{};
        // The payout's transaction has already closed here. The callback is optional; the payout
        // does not depend on it.
        if (onAnswered) onAnswered(success, paid);
    });
    // Means the request was handed over, not that the purchase succeeded.
    return true;
}

} // namespace Velmora::Data::Shop
