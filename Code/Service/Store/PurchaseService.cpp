/*
 * Runs one purchase at a time against the store and reports its outcome to the requester's
 * callback. Initialise starts the store and waits frame by frame until OnInitialized or
 * OnInitializeFailed has recorded an answer. InitiatePurchase keeps the callback, starts a
 * time-out watch and hands the product to the store; ProcessPurchase, OnPurchaseFailed or TimeOut
 * then ends the request. The in-progress flag and the remembered timed-out product decide whether
 * an answer from the store is handled or set aside as late.
 */
#include "Code/Service/Store/PurchaseService.h"

#include <stdexcept>

#include "Code/Service/Analytics/AnalyticsEvents/IAPInitiatedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/IAPPurchaseFailureEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/IAPPurchaseSuccessEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Build/BuildSettings.h"
#include "Code/Config/ProductResolver.h"
#include "Code/Service/IErrorScreen.h"
#include "Code/Service/Store/IPurchaseFailedScreen.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Services/StoreStandIn.h"

namespace Velmora::Services {

using namespace Velmora::Engine;

PurchaseService* PurchaseService::Instance() {
    if (!m_Instance) m_Instance.Reset(SceneManager::FindComponent<PurchaseService>());
    return m_Instance.Get();
}

void PurchaseService::OnCreate() {
    // A second instance does not take over the cache while the first is still held.
    if (!m_Instance) m_Instance.Reset(this);
}


std::string PurchaseService::PurchaseFailedText(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "In-App Purchases are not working at this time.";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "There is a pending purchase that needs to be completed first.";
    case PurchaseFailureReason::ProductUnavailable:
        return "We could not process the transaction because we could not find the requested product.";
    case PurchaseFailureReason::SignatureInvalid:
        return "We could not process the transaction because of an invalid signature.";
    case PurchaseFailureReason::UserCancelled:
        return "The purchase flow was abandoned because you cancelled the transation.";
    case PurchaseFailureReason::PaymentDeclined: return "Your payment provider declined the payment.";
    case PurchaseFailureReason::DuplicateTransaction: return "Looks like there is a duplicate transaction in progress.";
    // Takes Unknown and any reason that has no case of its own.
    default: return "Oops! Something went wrong. Please try again.";
    }
}

void PurchaseService::InitializeIAPs() {
    auto& store = StoreStandIn::Instance();
    // Development builds always use the simulated store; here every build does, as no real store exists.
    if (Build::BuildSettings::DevelopmentBuildIfLoaded()) store.SetUseFakeStore(true);
    std::vector<StoreProductDefinition> products;
    for (const Config::Product& product : Config::ProductResolver::Products()) {
        const std::string& id = product.BundleID();
        StoreProductDefinition def;
        def.id = id;
        def.type = StoreProductType::Consumable;
        // The bundle id serves as the general id and as the id in both stores, so a purchase
        // request names its product by that id on either platform.
        def.storeSpecificIds = {{"AppleAppStore", id}, {"GooglePlay", id}};
        products.push_back(std::move(def));
    }
    store.Initialize(Handle<IStoreListener>(this), std::move(products));
}

Coroutine PurchaseService::Initialise(const Config::ConfigSource* configSource) {
    m_ConfigSource = configSource;
    InitializeIAPs();
    // The state is tested before the first wait, so an answer given during InitializeIAPs costs no
    // frame. The loop has no limit of its own: ServicesHandler's time-out ends only the watching,
    // not this coroutine, so a store that answers after 12 seconds still gets m_Initialised set.
    for (;;) {
        if (m_StoreController) {
            m_Initialised = true;
            co_return;
        }
        if (m_FailureReason) break;
        co_await EndOfFrame{};
    }
    // This path leaves m_Initialised unset. The coroutine ends once the error view is closed, or
    // at once when Open returns no test to wait on.
    const std::string reason = InitializationFailureReasonName(*m_FailureReason);
    Log::Error("[Velmora] [purchasing] InitializeFailed: " + reason);
    auto open = IErrorScreen::Current().Open("IAP Initialisation Error", "error: " + reason);
    while (open && open()) co_await EndOfFrame{};
}

// The return value tells whether the store has answered, and success tells how: still waiting
// gives false with success false, a failure gives true with success false, and a running store
// gives true with success true.
bool PurchaseService::InitalisationComplete(bool& success) const {
    success = m_StoreController != nullptr;
    if (success) return true;
    return m_FailureReason.has_value();
}

// An unknown id and a store that has not started both give false with a null product, so the
// result alone does not tell them apart.
bool PurchaseService::TryFetchProductWithID(const std::string& productID, const StoreProduct*& product) const {
    product = m_StoreController ? m_StoreController->WithID(productID) : nullptr;
    return product != nullptr;
}

void PurchaseService::OnInitialized(IStoreController& controller) {
    // Setting this ends the wait in Initialise. Only a raw pointer is kept, so the controller must
    // outlive every later use by this service.
    m_StoreController = &controller;
    for (const StoreProduct& p : controller.Products())
        if (p.availableToPurchase)
            Log::Info("[Velmora] [purchasing] loaded: [" + p.id + ", " + p.metadata.localizedDescription + ", " +
                      p.metadata.isoCurrencyCode + ", " + p.metadata.localizedPrice + "]");
}

void PurchaseService::OnInitializeFailed(InitializationFailureReason reason) { m_FailureReason = reason; }

void PurchaseService::InitiatePurchase(const std::string& productID, PurchaseCallback onPurchaseResult) {
    // A refused request still answers its own caller (whose wait overlay closes only from the callback),
    // and never touches the callback of a purchase that is running.
    auto refuse = [&](const std::string& line) {
        Log::Info(line);
        if (onPurchaseResult) onPurchaseResult(false, productID);
    };
    // The refusals come before any member is written, so a refused request leaves the running
    // purchase, its callback and its watch as they were.
    if (m_PurchaseInProgress) return refuse("[Velmora] [purchasing] purchase already in progress");
    if (!m_StoreController) return refuse("[Velmora] [purchasing] error, store not initialised");
    const StoreProduct* product = m_StoreController->WithID(productID);
    if (!product)
        return refuse("[Velmora] [purchasing] error, no product with id: " + productID + " found within catalog");

    OnPurchaseResult = std::move(onPurchaseResult);
    AnalyticsManager::LogEvent<IAPInitiatedEvent>(
        IAPInitiatedEvent::EventModel(productID, product->metadata.isoCurrencyCode, product->metadata.localizedPrice));
    // Set before the store is called, so an answer given inside the store's InitiatePurchase finds
    // the purchase marked as running and its watch ready to be stopped. Set afterwards, the flag
    // would stay up after such an answer and block further requests.
    m_PurchaseInProgress = true;
    m_TimedOutProduct.reset();
    // A watch checks only the in-progress flag, not which purchase raised it, so one left over
    // from an earlier purchase would fail this one too early.
    m_TimeOut.Stop();
    m_TimeOut = StartCoroutine(TimeOut(productID));
    m_StoreController->InitiatePurchase(*product);
}

// The id is taken by value because the coroutine outlives the call that started it, and with it
// the caller's string.
Coroutine PurchaseService::TimeOut(std::string productID) {
    co_await WaitSecondsRealtime(PURCHASE_TIMEOUT_SECONDS);
    if (!m_PurchaseInProgress) co_return;
    Log::Error("[Velmora] [purchasing] the store did not answer the purchase of " + productID + " within " +
               std::to_string(static_cast<int>(PURCHASE_TIMEOUT_SECONDS)) + " s: it fails, nothing is paid");
    // The state is settled before the callback runs, because the callback may request the next
    // purchase. With the flag still set that request would be refused, and a timed-out product
    // written afterwards would undo the reset made by the new request.
    m_PurchaseInProgress = false;
    m_TimedOutProduct = productID;
    if (const StoreProduct* product = m_StoreController ? m_StoreController->WithID(productID) : nullptr)
        AnalyticsManager::LogEvent<IAPPurchaseFailureEvent>(
            IAPPurchaseFailureEvent::EventModel(product->id, product->metadata.isoCurrencyCode, product->metadata.localizedPrice));
    IPurchaseFailedScreen::Current().Open(PurchaseFailureReason::Unknown);
    if (PurchaseCallback callback = OnPurchaseResult) callback(false, productID);
}

// True only when no purchase is running and the answer is for the product that timed out last. The
// mark is used up by that: after A times out, the first answer for A gives true and a second one
// gives false. An answer for B gives false and leaves the mark in place.
bool PurchaseService::LateAnswer(const StoreProduct& product) {
    if (m_PurchaseInProgress || !m_TimedOutProduct || *m_TimedOutProduct != product.id) return false;
    m_TimedOutProduct.reset();
    Log::Warning("[Velmora] [purchasing] answer for " + product.id + " after its time-out: left unprocessed, nothing is paid");
    return true;
}

PurchaseProcessingResult PurchaseService::ProcessPurchase(const StoreProduct& product) {
    Log::Info("[Velmora] [purchasing] process purchase: " + product.id);
    // Pending rather than Complete, since the callback that pays out the product is not run for a
    // late answer. Complete is returned only after that callback has run.
    if (LateAnswer(product)) return PurchaseProcessingResult::Pending;
    // Cleared before the callback, which could otherwise not request the next purchase without
    // being refused as already in progress.
    m_PurchaseInProgress = false;
    m_TimeOut.Stop();
    Log::Info("[Velmora] [purchasing] purchase success");
    // InitiatePurchase accepts an empty callback, but a success for such a request ends in this
    // exception, so a requester has to pass one.
    if (!OnPurchaseResult)
        throw std::runtime_error("Failed to provide OnPurchaseSuccess callback .. Ensure payout behaviour is "
                                 "implemented before invoking IAP requests");
    // Called through a copy: the callback may itself request the next purchase, which replaces it.
    PurchaseCallback callback = OnPurchaseResult;
    callback(true, product.id);
    AnalyticsManager::LogEvent<IAPPurchaseSuccessEvent>(
        IAPPurchaseSuccessEvent::EventModel(product.id, product.metadata.isoCurrencyCode, product.metadata.localizedPrice));
    return PurchaseProcessingResult::Complete;
}

void PurchaseService::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    Log::Info(std::string("[Velmora] [purchasing] purchase failed: ") + PurchaseFailureReasonName(reason));
    if (LateAnswer(product)) return;
    m_TimeOut.Stop();
    AnalyticsManager::LogEvent<IAPPurchaseFailureEvent>(
        IAPPurchaseFailureEvent::EventModel(product.id, product.metadata.isoCurrencyCode, product.metadata.localizedPrice));
    IPurchaseFailedScreen::Current().Open(reason);
    // The flag stays set while the screen opens, so a purchase requested from within Open is
    // refused. It is down before the callback runs, so a retry from there is accepted.
    m_PurchaseInProgress = false;
    if (PurchaseCallback callback = OnPurchaseResult) callback(false, product.id);
}

// Drops only the cached handle. The component keeps its purchase state, and the next Instance()
// call searches the scenes again.
void PurchaseService::ResetForTests() {
    m_Instance.Reset();
}

} // namespace Velmora::Services
