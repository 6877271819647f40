#include "Code/Service/Ads/AdsService.h"
#include "Code/Service/Analytics/AnalyticsEvents/OutOfLivesEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Service/Attribution/AppTrackingTransparencyComplianceService.h"
#include "Code/Service/Attribution/AttributionService.h"
#include "Code/Service/Notifications/LocalNotificationsService.h"
#include "Code/Service/ServicesHandler.h"
#include "Code/Service/Store/PurchaseService.h"
#include "Tests/Code/Service/ServiceTestSupport.h"

using namespace Velmora;
using namespace Velmora::Engine;
using namespace Velmora::Services;
using Velmora::Tests::ServiceFixture;

namespace {
class ServiceStartUpTest : public ServiceFixture {
protected:
    ServicesHandler* handler = nullptr;
    void SetUp() override {
        ServiceFixture::SetUp();
        PurchaseService::ResetForTests();
        AdsService::ResetForTests();
        LoadCatalogue({"coins_small"});
        StoreStandIn::Settings store;
        store.prices = {{"coins_small", {"0.99", "USD", "", ""}}};
        StoreStandIn::Instance().SetSettings(store);
        // The scene's order: analytics before attribution.
        auto* root = SceneObject::Create("Services");
        // The handler is added before its services, so the root stays inactive until all six
        // children exist and activation can find them.
        root->SetActive(false);
        handler = root->AddComponent<ServicesHandler>();
        SceneObject::Create("Analytics", root)->AddComponent<AnalyticsManager>();
        SceneObject::Create("Attribution", root)->AddComponent<AttributionService>()->Configure(false, false, "k", "a");
        SceneObject::Create("Consent", root)->AddComponent<AppTrackingTransparencyComplianceService>();
        SceneObject::Create("Ads", root)->AddComponent<AdsService>()->SetGameIds("g", "i");
        SceneObject::Create("Store", root)->AddComponent<PurchaseService>();
        SceneObject::Create("Notifications", root)->AddComponent<LocalNotificationsService>();
        root->SetActive(true);
    }
    void TearDown() override {
        PurchaseService::ResetForTests();
        AdsService::ResetForTests();
        ServiceFixture::TearDown();
    }
};
} // namespace

TEST_F(ServiceStartUpTest, AnOnlineStartBringsEveryServiceUpInSceneOrder) {
    ASSERT_EQ(handler->Services().size(), 6u);
    auto run = handler->StartCoroutine(handler->Initialize(nullptr));
    ASSERT_TRUE(StepUntil([&] { return run.Done(); }, 120));
    for (auto& s : handler->Services()) EXPECT_TRUE(s->Initialised());
    EXPECT_EQ(AttributionStandIn::Instance().CustomerUserId().value_or(""), "local-analytics-instance")
        << "the analytics id was fetched before attribution started";
    EXPECT_TRUE(AdsService::InitializedSuccessfully());
    bool ok = false;
    // The call reports whether the store has finished and writes its success into ok; &&
    // guarantees that ok is read after the call.
    EXPECT_TRUE(ServicesHandler::FetchService<PurchaseService>()->InitalisationComplete(ok) && ok);
    EXPECT_EQ(NotificationStandIn::Instance().Scheduled().size(), 7u);
    EXPECT_FALSE(Log::Contains("initialisation failed"));
}

TEST_F(ServiceStartUpTest, AStoreThatFailsToStartTimesOutAndTheRestStillStart) {
    // Works on a copy of the settings from SetUp, so the product price stays and only the start
    // outcome changes.
    auto s = StoreStandIn::Instance().GetSettings();
    s.start = StoreStandIn::StartOutcome::NoProductsAvailable;
    StoreStandIn::Instance().SetSettings(s);
    auto run = handler->StartCoroutine(handler->Initialize(nullptr));
    // 200 frames of 0.25 s allow 50 seconds, well past the ten seconds (40 frames) the handler
    // gives one service.
    ASSERT_TRUE(StepUntil([&] { return run.Done(); }, 200, 0.25f));
    EXPECT_TRUE(Log::Contains("[ServiceHandler] PurchaseService initialisation failed", LogLevel::Error));
    // Notifications come after the store in the tree, so this shows that the handler moved on past
    // the failure.
    EXPECT_TRUE(ServicesHandler::FetchService<LocalNotificationsService>()->Initialised());
}

TEST_F(ServiceStartUpTest, AnOfflineRunStartsNothing) {
    // The start-up never runs Initialize: every service stays uninitialised, events still reach the sink.
    Step(5);
    for (auto& svc : handler->Services()) EXPECT_FALSE(svc->Initialised());
    EXPECT_FALSE(AdsService::InitializedSuccessfully());
    bool ok = true;
    EXPECT_FALSE(ServicesHandler::FetchService<PurchaseService>()->InitalisationComplete(ok));
    AnalyticsManager::LogEvent<OutOfLivesEvent>();
    // The sink is set by the fixture and needs no started service; exactly one record also shows
    // that the idle frames sent nothing.
    EXPECT_EQ(sinks.analytics.size(), 1u);
}
