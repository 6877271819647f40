#include "Code/Service/Store/PurchaseService.h"
#include "Tests/Code/Service/ServiceTestSupport.h"

using namespace Velmora;
using namespace Velmora::Engine;
using namespace Velmora::Services;
using Velmora::Tests::ServiceFixture;

namespace {
// Records what a purchase callback reports. The callback holds the address of this object, so it
// must stay in place and alive until the purchase has answered or the test ends.
struct Result {
    // A count rather than a flag, so that a callback made twice shows up as well as one never
    // made.
    int calls = 0;
    bool success = false;
    std::string id;
    PurchaseService::PurchaseCallback Callback() {
        return [this](bool ok, const std::string& pid) {
            ++calls;
            success = ok;
            id = pid;
        };
    }
};

// The screen is handed over as a unique pointer, so the test cannot keep it. It writes through a
// pointer into the fixture's list instead, which must outlive it.
struct RecordedFailures : IPurchaseFailedScreen {
    std::vector<PurchaseFailureReason>* opened;
    explicit RecordedFailures(std::vector<PurchaseFailureReason>* opened) : opened(opened) {}
    void Open(PurchaseFailureReason reason) override { opened->push_back(reason); }
};

// Sets up a catalogue of three products, of which only two have a price, and a service that is not
// yet started. Tests choose the outcomes and then call StartStore.
class PurchaseServiceTest : public ServiceFixture {
protected:
    PurchaseService* service = nullptr;
    std::vector<PurchaseFailureReason> failedViews;
    // One entry per error screen, with title and message joined by a bar.
    std::vector<std::string> errorViews;

    void SetUp() override {
        ServiceFixture::SetUp();
        // Clears what an earlier test may have left in the service's static state before a new
        // service is created.
        PurchaseService::ResetForTests();
        LoadCatalogue({"coins_small", "coins_big", "unpriced"});
        IPurchaseFailedScreen::SetCurrent(std::make_unique<RecordedFailures>(&failedViews));
        IErrorScreen::SetCurrent(std::make_unique<Tests::RecordedErrorScreen>(&errorViews, [] { return false; }));
        StoreStandIn::Settings s;
        // The product named unpriced is left out on purpose, so the store rejects it. The price
        // 0.125 makes 12.5 cents, which shows how an event's whole-number price treats a fraction.
        s.prices = {{"coins_small", {"4.99", "USD", "", "A few coins"}}, {"coins_big", {"0.125", "EUR", "", "Coins"}}};
        StoreStandIn::Instance().SetSettings(s);
        SceneObject::Create("Analytics")->AddComponent<AnalyticsManager>();
        service = SceneObject::Create("Store")->AddComponent<PurchaseService>();
    }
    void TearDown() override {
        PurchaseService::ResetForTests();
        ServiceFixture::TearDown();
    }
    // Copies the current settings and changes just the two outcomes, so the prices from SetUp
    // survive. The purchase outcome may also change after the store has started.
    void Configure(StoreStandIn::StartOutcome start, StoreStandIn::PurchaseOutcome purchase) {
        auto s = StoreStandIn::Instance().GetSettings();
        s.start = start;
        s.purchase = purchase;
        StoreStandIn::Instance().SetSettings(s);
    }
    // Three frames are enough for the store to answer, unless it is set never to.
    void StartStore() {
        service->StartCoroutine(service->Initialise(nullptr));
        Step(3);
    }
    // Keeps the order in which events were logged, so a comparison checks the sequence as well as
    // the names.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (auto& r : sinks.analytics) names.push_back(r.name);
        return names;
    }
};
} // namespace

TEST_F(PurchaseServiceTest, TheCatalogueIsRegisteredAsConsumablesForBothStores) {
    StartStore();
    auto& registered = StoreStandIn::Instance().Registered();
    // All three are registered, including the one without a price; its rejection shows later, when
    // it cannot be fetched.
    ASSERT_EQ(registered.size(), 3u);
    EXPECT_EQ(registered[0].id, "coins_small");
    EXPECT_EQ(registered[0].type, StoreProductType::Consumable);
    // The same id is used for both stores.
    EXPECT_EQ(registered[0].storeSpecificIds,
              (std::vector<std::pair<std::string, std::string>>{{"AppleAppStore", "coins_small"}, {"GooglePlay", "coins_small"}}));
    EXPECT_TRUE(service->Initialised());
    bool ok = false;
    // The return value says whether the start has ended, and the argument receives whether it
    // ended well. A failed start is therefore complete but not successful.
    EXPECT_TRUE(service->InitalisationComplete(ok));
    EXPECT_TRUE(ok);
    const StoreProduct* p = nullptr;
    ASSERT_TRUE(service->TryFetchProductWithID("coins_small", p));
    EXPECT_EQ(p->metadata.localizedPriceString, "$4.99");
    EXPECT_FALSE(service->TryFetchProductWithID("unpriced", p)) << "the store rejected it";
    EXPECT_TRUE(Log::Contains("[Velmora] [purchasing] loaded: [coins_small, A few coins, USD, 4.99]"));
}

TEST_F(PurchaseServiceTest, StartOutcomes) {
    struct Case {
        StoreStandIn::StartOutcome start;
        // A failed start is complete without being initialised, while a store that never answers
        // is neither.
        bool initialised, complete, success;
        const char* reason;
    } cases[] = {
        {StoreStandIn::StartOutcome::Ready, true, true, true, nullptr},
        {StoreStandIn::StartOutcome::PurchasingUnavailable, false, true, false, "PurchasingUnavailable"},
        {StoreStandIn::StartOutcome::NoProductsAvailable, false, true, false, "NoProductsAvailable"},
        {StoreStandIn::StartOutcome::AppNotKnown, false, true, false, "AppNotKnown"},
        {StoreStandIn::StartOutcome::NeverAnswers, false, false, false, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.start));
        // The service of the previous case goes first, and the step lets its removal finish before
        // the static state is reset and a new service is made.
        SceneObject::Destroy(&service->Owner());
        Step();
        PurchaseService::ResetForTests();
        LoadCatalogue({"coins_small"});
        errorViews.clear();
        // Without this, a log line from an earlier case could satisfy the checks of this one.
        Log::ClearCaptured();
        service = SceneObject::Create("Store")->AddComponent<PurchaseService>();
        Configure(c.start, StoreStandIn::PurchaseOutcome::Success);
        StartStore();
        // Starts as true so the check proves that false is really written, even when the store has
        // not answered and the method returns false.
        bool success = true;
        EXPECT_EQ(service->Initialised(), c.initialised);
        EXPECT_EQ(service->InitalisationComplete(success), c.complete);
        EXPECT_EQ(success, c.success);
        // The reason is null both for a ready store and for one that never answers; neither may
        // open an error screen.
        if (c.reason) {
            EXPECT_TRUE(Log::Contains(std::string("[Velmora] [purchasing] InitializeFailed: ") + c.reason, LogLevel::Error));
            ASSERT_EQ(errorViews.size(), 1u) << "shown in every build";
            EXPECT_EQ(errorViews[0], std::string("IAP Initialisation Error|error: ") + c.reason);
            Result r;
            // No frame is stepped before the checks, so the refusal has to call back within this
            // call.
            service->InitiatePurchase("coins_small", r.Callback());
            EXPECT_TRUE(Log::Contains("[Velmora] [purchasing] error, store not initialised"));
            EXPECT_EQ(r.calls, 1);
            EXPECT_FALSE(r.success);
        } else {
            EXPECT_TRUE(errorViews.empty());
        }
    }
}

TEST_F(PurchaseServiceTest, PurchaseOutcomes) {
    using O = StoreStandIn::PurchaseOutcome;
    struct Case {
        O outcome;
        bool success;
        // For the success row this is a filler that is never compared.
        PurchaseFailureReason reason;
        const char* text;
    } cases[] = {
        {O::Success, true, PurchaseFailureReason::Unknown, nullptr},
        {O::UserCancelled, false, PurchaseFailureReason::UserCancelled,
         "The purchase flow was abandoned because you cancelled the transation."},
        {O::PurchasingUnavailable, false, PurchaseFailureReason::PurchasingUnavailable,
         "In-App Purchases are not working at this time."},
        {O::ExistingPurchasePending, false, PurchaseFailureReason::ExistingPurchasePending,
         "There is a pending purchase that needs to be completed first."},
        {O::ProductUnavailable, false, PurchaseFailureReason::ProductUnavailable,
         "We could not process the transaction because we could not find the requested product."},
        {O::SignatureInvalid, false, PurchaseFailureReason::SignatureInvalid,
         "We could not process the transaction because of an invalid signature."},
        {O::PaymentDeclined, false, PurchaseFailureReason::PaymentDeclined, "Your payment provider declined the payment."},
        {O::DuplicateTransaction, false, PurchaseFailureReason::DuplicateTransaction,
         "Looks like there is a duplicate transaction in progress."},
        {O::Unknown, false, PurchaseFailureReason::Unknown, "Oops! Something went wrong. Please try again."},
    };
    // The store starts once for all rows; only the purchase outcome changes between them.
    StartStore();
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Configure(StoreStandIn::StartOutcome::Ready, c.outcome);
        // The records are emptied for each row so that index 0 always belongs to the current
        // purchase.
        sinks.analytics.clear();
        sinks.attribution.clear();
        failedViews.clear();
        Result r;
        service->InitiatePurchase("coins_small", r.Callback());
        EXPECT_EQ(r.calls, 0) << "the store answers a frame later";
        EXPECT_TRUE(service->PurchaseInProgress());
        Step();
        EXPECT_EQ(r.calls, 1);
        EXPECT_EQ(r.success, c.success);
        // The callback receives the product id on failure as well as on success.
        EXPECT_EQ(r.id, "coins_small");
        EXPECT_FALSE(service->PurchaseInProgress());
        if (c.success) {
            EXPECT_EQ(EventNames(), (std::vector<std::string>{"purchase_initiated", "purchase_completed"}));
            // The price is sent in hundredths as a whole number, so 4.99 becomes 499.
            EXPECT_EQ(sinks.analytics[1].Find("price")->integer, 499);
            ASSERT_EQ(sinks.attribution.size(), 1u);
            EXPECT_EQ(sinks.attribution[0].name, "af_purchase");
            EXPECT_TRUE(failedViews.empty());
        } else {
            // A failure logs its own event and opens one screen with the reason, but sends nothing
            // to attribution.
            EXPECT_EQ(EventNames(), (std::vector<std::string>{"purchase_initiated", "purchase_failed"}));
            ASSERT_EQ(failedViews.size(), 1u);
            EXPECT_EQ(failedViews[0], c.reason);
            EXPECT_EQ(PurchaseService::PurchaseFailedText(c.reason), c.text);
            EXPECT_TRUE(sinks.attribution.empty());
        }
    }
}

TEST_F(PurchaseServiceTest, ARefusedRequestCallsBackWithFailureAndKeepsTheRunningPurchase) {
    StartStore();
    Configure(StoreStandIn::StartOutcome::Ready, StoreStandIn::PurchaseOutcome::Success);
    Result first, second, unknown;
    service->InitiatePurchase("coins_small", first.Callback());
    // No frame has passed since the first request, so that purchase is still running and this one
    // is refused.
    service->InitiatePurchase("coins_big", second.Callback());
    EXPECT_TRUE(Log::Contains("[Velmora] [purchasing] purchase already in progress", LogLevel::Information));
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.success);
    EXPECT_EQ(second.id, "coins_big");
    EXPECT_EQ(first.calls, 0);
    Step();
    EXPECT_EQ(first.calls, 1) << "the running purchase still reaches its own callback";
    EXPECT_TRUE(first.success);
    EXPECT_EQ(second.calls, 1) << "never called twice";

    // The first purchase has finished by now, so this refusal comes from the product lookup and
    // not from a purchase in progress.
    service->InitiatePurchase("unpriced", unknown.Callback());
    EXPECT_TRUE(Log::Contains("[Velmora] [purchasing] error, no product with id: unpriced found within catalog"));
    EXPECT_EQ(unknown.calls, 1);
    // Both events belong to the first purchase: its start and its completion.
    EXPECT_EQ(sinks.analytics.size(), 2u) << "refusals log no analytics event";
}

TEST_F(PurchaseServiceTest, SuccessCallsBackBeforePurchaseCompletedIsLogged) {
    StartStore();
    // A count the callback could not record here, so reading 1 proves that it ran, with only
    // purchase_initiated logged by then.
    size_t eventsAtCallback = 99;
    service->InitiatePurchase("coins_big", [&](bool, const std::string&) { eventsAtCallback = sinks.analytics.size(); });
    Step();
    EXPECT_EQ(eventsAtCallback, 1u);
    EXPECT_EQ(sinks.analytics.back().name, "purchase_completed");
    // 0.125 times 100 is 12.5, and the event carries 12.
    EXPECT_EQ(sinks.analytics.back().Find("price")->integer, 12);
}

TEST_F(PurchaseServiceTest, APurchaseThatNeverAnswersKeepsRefusingOthers) {
    StartStore();
    Configure(StoreStandIn::StartOutcome::Ready, StoreStandIn::PurchaseOutcome::NeverAnswers);
    Result first, second;
    service->InitiatePurchase("coins_small", first.Callback());
    // Ten frames without an answer do not free the service, so the next request is refused at once
    // while the first callback stays unused.
    Step(10);
    service->InitiatePurchase("coins_small", second.Callback());
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
}

TEST_F(PurchaseServiceTest, TheWindowDialogAnswersInsteadOfTheSetting) {
    StartStore();
    std::function<void(bool)> answer;
    StoreStandIn::Instance().SetPurchaseDialog([&](const StoreProduct& p, std::function<void(bool)> a) {
        EXPECT_EQ(p.id, "coins_small");
        // Keeps the answer function for later, so the test decides when the player responds.
        answer = std::move(a);
    });
    Result r;
    service->InitiatePurchase("coins_small", r.Callback());
    Step(5);
    EXPECT_EQ(r.calls, 0) << "waits for the player";
    ASSERT_TRUE(answer);
    // Answering false counts as a cancelled purchase, and the result reaches the callback by the
    // next frame.
    answer(false);
    Step();
    EXPECT_EQ(r.calls, 1);
    EXPECT_FALSE(r.success);
    ASSERT_EQ(failedViews.size(), 1u);
    EXPECT_EQ(failedViews[0], PurchaseFailureReason::UserCancelled);
}

TEST_F(PurchaseServiceTest, ADeliveredPurchaseWithoutACallbackIsASetUpError) {
    StartStore();
    StoreProduct p;
    p.id = "coins_small";
    // Called directly without InitiatePurchase, so no callback is waiting for this product and the
    // service throws instead of dropping the delivery silently.
    EXPECT_THROW(service->ProcessPurchase(p), std::runtime_error);
}
