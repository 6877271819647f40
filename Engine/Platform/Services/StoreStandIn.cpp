/*
 * Simulates a store from its settings: the start builds the product list from the price table and
 * schedules one answer to the listener, and a purchase schedules a success or a failure through
 * the same scheduler. The listener kept at the start also receives the purchase answers, so
 * Initialize has to come before a purchase for its result to be heard. Settings are read when a
 * call is made, not when its answer is delivered, so a change in between affects only later calls.
 */
#include "Engine/Platform/Services/StoreStandIn.h"

#include "Engine/Log/Log.h"
#include "Engine/Platform/Services/StandInScheduler.h"

namespace Velmora::Engine {

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators; leaving out a default label lets compilers
    // warn about an enumerator without a case.
    return "PurchasingUnavailable";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

namespace {
// An explicit text wins. Otherwise "4.99" in USD gives "$4.99", while a currency without a symbol
// here, such as CHF, gives "4.99 CHF".
std::string ShownPrice(const StoreStandIn::Price& p) {
    if (!p.priceText.empty()) return p.priceText;
    if (p.currency == "USD") return "$" + p.price;
    if (p.currency == "EUR") return "\xE2\x82\xAC" + p.price;
    if (p.currency == "GBP") return "\xC2\xA3" + p.price;
    return p.price + " " + p.currency;
}
} // namespace

StoreStandIn& StoreStandIn::Instance() {
    static StoreStandIn instance;
    return instance;
}

PurchaseFailureReason StoreStandIn::FailureFor(PurchaseOutcome outcome) {
    switch (outcome) {
    case PurchaseOutcome::UserCancelled: return PurchaseFailureReason::UserCancelled;
    case PurchaseOutcome::PurchasingUnavailable: return PurchaseFailureReason::PurchasingUnavailable;
    case PurchaseOutcome::ExistingPurchasePending: return PurchaseFailureReason::ExistingPurchasePending;
    case PurchaseOutcome::ProductUnavailable: return PurchaseFailureReason::ProductUnavailable;
    case PurchaseOutcome::SignatureInvalid: return PurchaseFailureReason::SignatureInvalid;
    case PurchaseOutcome::PaymentDeclined: return PurchaseFailureReason::PaymentDeclined;
    case PurchaseOutcome::DuplicateTransaction: return PurchaseFailureReason::DuplicateTransaction;
    // Success and NeverAnswers would land here too, but Answer handles Success itself and
    // InitiatePurchase returns on NeverAnswers before anything is scheduled.
    default: return PurchaseFailureReason::Unknown;
    }
}

void StoreStandIn::Initialize(Handle<IStoreListener> listener, std::vector<StoreProductDefinition> products) {
    m_listener = listener;
    m_registered = std::move(products);
    // Ends the life of the products listed before, so a pointer from WithID must not be kept
    // across another Initialize.
    m_products.clear();
    for (auto& def : m_registered) {
        auto it = m_settings.prices.find(def.id);
        if (it == m_settings.prices.end()) {
            Log::Warning("[StoreStandIn] no price for product " + def.id + "; the simulated store does not list it");
            // A skipped product stays in Registered() but not in Products(), so WithID gives null
            // for it.
            continue;
        }
        StoreProduct p;
        p.id = def.id;
        p.metadata.localizedPrice = it->second.price;
        p.metadata.localizedPriceString = ShownPrice(it->second);
        p.metadata.localizedDescription = it->second.description;
        p.metadata.isoCurrencyCode = it->second.currency;
        m_products.push_back(std::move(p));
    }
    const StartOutcome start = m_settings.start;
    // The product list is already filled here, even if the store stays silent or is about to
    // report a failure.
    if (start == StartOutcome::NeverAnswers) return;
    StandInScheduler::After(m_settings.answerFrames, [this, listener, start] {
        // The handle is resolved when the answer is due, not when it is scheduled; if it gives
        // null by then, the answer is dropped.
        IStoreListener* l = listener.Get();
        if (!l) return;
        switch (start) {
        case StartOutcome::Ready: l->OnInitialized(*this); break;
        case StartOutcome::PurchasingUnavailable:
            l->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            break;
        case StartOutcome::NoProductsAvailable: l->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable); break;
        case StartOutcome::AppNotKnown: l->OnInitializeFailed(InitializationFailureReason::AppNotKnown); break;
        case StartOutcome::NeverAnswers: break;
        }
    });
}

const StoreProduct* StoreStandIn::WithID(const std::string& id) const {
    for (auto& p : m_products)
        if (p.id == id) return &p;
    return nullptr;
}

void StoreStandIn::InitiatePurchase(const StoreProduct& product) {
    // Counted before the outcome is known, so cancelled, failed and unanswered purchases count as
    // well.
    ++m_purchasesStarted;
    // The answer comes frames after this call has returned, when the caller's reference may no
    // longer be valid, so the lambdas carry their own copy.
    StoreProduct copy = product;
    // A dialog replaces both the purchase outcome and the answerFrames setting. Until it calls its
    // answer function, the listener hears nothing.
    if (m_dialog) {
        // The dialog answers when the player presses; the answer still reaches the listener a frame later.
        m_dialog(copy, [this, copy](bool buy) {
            StandInScheduler::After(1, [this, copy, buy] {
                Answer(copy, buy ? PurchaseOutcome::Success : PurchaseOutcome::UserCancelled);
            });
        });
        return;
    }
    const PurchaseOutcome outcome = m_settings.purchase;
    if (outcome == PurchaseOutcome::NeverAnswers) return;
    StandInScheduler::After(m_settings.answerFrames, [this, copy, outcome] { Answer(copy, outcome); });
}

void StoreStandIn::Answer(const StoreProduct& product, PurchaseOutcome outcome) {
    // Reads the listener held at delivery, so another Initialize between purchase and answer sends
    // the answer to the new listener.
    IStoreListener* l = m_listener.Get();
    if (!l) return;
    if (outcome == PurchaseOutcome::Success) l->ProcessPurchase(product);
    else l->OnPurchaseFailed(product, FailureFor(outcome));
}

// Leaves queued answers alone; StandInScheduler::ResetForTests drops those. A start answer still
// queued would go to the listener its lambda captured, not to m_listener.
void StoreStandIn::ResetForTests() {
    m_settings = Settings{};
    m_dialog = nullptr;
    m_listener.Reset();
    m_registered.clear();
    m_products.clear();
    m_useFakeStore = false;
    m_purchasesStarted = 0;
}

} // namespace Velmora::Engine
