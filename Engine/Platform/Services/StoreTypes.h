#pragma once
#include <string>
#include <vector>

namespace Velmora::Engine {

// Why the store could not come up; names as the store reports them.
enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
// Why a purchase failed; names as the store reports them.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
enum class StoreProductType { Consumable, NonConsumable, Subscription };
enum class PurchaseProcessingResult { Complete, Pending };

const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

// One product as registered with the store: its id and the same or another id per named store.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    std::vector<std::pair<std::string, std::string>> storeSpecificIds; // (store name, id)
};

struct StoreProductMetadata {
    std::string localizedPrice;       // the price as a plain decimal text, "4.99"
    std::string localizedPriceString; // the price as shown to the player, "$4.99"
    std::string localizedDescription;
    std::string isoCurrencyCode;      // ISO 4217, "USD"
};

struct StoreProduct {
    std::string id;
    bool availableToPurchase = true;
    StoreProductMetadata metadata;
};

} // namespace Velmora::Engine
