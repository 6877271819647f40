#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Platform/Services/IStoreController.h"
#include "Engine/Platform/Services/IStoreListener.h"

namespace Velmora::Engine {

// The local stand-in of the store: a simulated store. It lists the registered products that have an entry
// in its price table, comes up (or fails, or never answers) as its settings say, and answers each purchase
// a frame or more later on the main thread with success, a cancel or a failure reason. In the window a
// purchase dialog hook (Buy / Cancel) can answer instead of the setting.
class StoreStandIn : public IStoreController {
public:
    enum class StartOutcome { Ready, PurchasingUnavailable, NoProductsAvailable, AppNotKnown, NeverAnswers };
    enum class PurchaseOutcome {
        Success,
        UserCancelled,
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown,
        NeverAnswers,
    };
    struct Price {
        std::string price;     // decimal text, "4.99"
        std::string currency;  // ISO 4217, "USD"
        std::string priceText; // as shown; empty makes one from the currency and the price
        std::string description;
    };
    struct Settings {
        StartOutcome start = StartOutcome::Ready;
        PurchaseOutcome purchase = PurchaseOutcome::Success;
        int answerFrames = 1;
        std::map<std::string, Price> prices; // by product id; a product without one is not listed
    };
    // Asked, when set, for each purchase; it calls `answer(true)` for Buy, `answer(false)` for Cancel.
    using PurchaseDialog = std::function<void(const StoreProduct& product, std::function<void(bool buy)> answer)>;

    static StoreStandIn& Instance();
    void SetSettings(Settings settings) { m_settings = std::move(settings); }
    const Settings& GetSettings() const { return m_settings; }
    void SetPurchaseDialog(PurchaseDialog dialog) { m_dialog = std::move(dialog); }
    void SetUseFakeStore(bool useFake) { m_useFakeStore = useFake; }

    // Begins the store's start with the listener and the product definitions.
    void Initialize(Handle<IStoreListener> listener, std::vector<StoreProductDefinition> products);

    // IStoreController.
    const std::vector<StoreProduct>& Products() const override { return m_products; }
    const StoreProduct* WithID(const std::string& id) const override;
    void InitiatePurchase(const StoreProduct& product) override;

    // Observation.
    bool UsesFakeStore() const { return m_useFakeStore; }
    const std::vector<StoreProductDefinition>& Registered() const { return m_registered; }
    int PurchasesStarted() const { return m_purchasesStarted; }
    void ResetForTests();

    static PurchaseFailureReason FailureFor(PurchaseOutcome outcome);

private:
    StoreStandIn() = default;
    void Answer(const StoreProduct& product, PurchaseOutcome outcome);
    Settings m_settings;
    PurchaseDialog m_dialog;
    Handle<IStoreListener> m_listener;
    std::vector<StoreProductDefinition> m_registered;
    std::vector<StoreProduct> m_products;
    bool m_useFakeStore = false;
    int m_purchasesStarted = 0;
};

} // namespace Velmora::Engine
