#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Service/Attribution/AppTrackingTransparencyComplianceService.h"
#include "Code/Service/Attribution/AttributionService.h"
#include "Code/Service/ServicesHandler.h"
#include "Tests/Code/Service/ServiceTestSupport.h"

using namespace Velmora;
using namespace Velmora::Engine;
using namespace Velmora::Services;
using Velmora::Tests::ServiceFixture;

namespace {
// Gives each test a configured but not yet started AttributionService, so a test can still change
// the settings or the build type before it calls Initialise.
class AttributionTest : public ServiceFixture {
protected:
    AttributionService* attribution = nullptr;
    void SetUp() override {
        ServiceFixture::SetUp();
        attribution = SceneObject::Create("Attribution")->AddComponent<AttributionService>();
        // Must come before Initialise, which hands these values to the SDK. With both flags true
        // the SDK runs in debug mode and conversion data arrives; a later test sets both to false
        // and gets no conversion data.
        attribution->Configure(true, true, "secret-dev-key", "id123");
    }
};
} // namespace

TEST_F(AttributionTest, TheStartInitialisesTheSdkWithItsSettingsAndTheAnalyticsId) {
    auto* analytics = SceneObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    analytics->StartCoroutine(analytics->Initialise(nullptr));
    // Gives the analytics coroutine the frames it needs to fetch its id. Attribution reads the id
    // in its own first step, so starting it earlier would find none.
    Step(5);
    SetDevelopmentBuild();
    auto run = attribution->StartCoroutine(attribution->Initialise(nullptr));
    EXPECT_TRUE(attribution->Initialised()) << "ready in its first step";
    auto& sdk = AttributionStandIn::Instance();
    EXPECT_TRUE(sdk.Initialised());
    EXPECT_TRUE(sdk.Started());
    EXPECT_TRUE(sdk.IsDebug());
    EXPECT_EQ(sdk.DevKey(), "secret-dev-key");
    EXPECT_EQ(sdk.AppId(), "id123");
    EXPECT_EQ(sdk.CustomerUserId().value_or(""), "local-analytics-instance");
    EXPECT_TRUE(Log::Contains("[Attribution] SetCustomerID(local-analytics-instance)", LogLevel::Information));
    EXPECT_FALSE(Log::Contains("secret-dev-key")) << "keys are never logged";
    // Conversion data comes some frames after the start, unlike readiness, which is checked above
    // without a step.
    Step(2);
    ASSERT_EQ(sdk.SdkLogLines().size(), 1u);
    EXPECT_EQ(sdk.SdkLogLines()[0].first, "didReceiveConversionData");
}

TEST_F(AttributionTest, ProductionBuildsDoNotPrintTheTrackingId) {
    auto* analytics = SceneObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    analytics->StartCoroutine(analytics->Initialise(nullptr));
    Step(5);
    attribution->StartCoroutine(attribution->Initialise(nullptr));
    EXPECT_FALSE(Log::Contains("local-analytics-instance"));
    EXPECT_TRUE(Log::Contains("[Attribution] SetCustomerID(<redacted>)"));
    // Only the log line is redacted; the SDK still receives the full id.
    EXPECT_EQ(AttributionStandIn::Instance().CustomerUserId().value_or(""), "local-analytics-instance");
}

TEST_F(AttributionTest, WithoutAnAnalyticsIdTheCustomerIdIsEmpty) {
    // No AnalyticsManager is created in this test, so there is no id to pass on and the SDK's
    // customer id stays unset.
    attribution->Configure(false, false, "k", "a");
    attribution->StartCoroutine(attribution->Initialise(nullptr));
    EXPECT_TRUE(Log::Contains("[Attribution] SetCustomerID()"));
    EXPECT_FALSE(AttributionStandIn::Instance().CustomerUserId().has_value());
    Step(3);
    EXPECT_TRUE(AttributionStandIn::Instance().SdkLogLines().empty()) << "no listener, no conversion data";
}

TEST_F(AttributionTest, BothServicesLetTheNextStartInTheSameFrame) {
    auto* root = SceneObject::Create("Services");
    // The tree is built while inactive and switched on once both services are in place below the
    // handler.
    root->SetActive(false);
    auto* handler = root->AddComponent<ServicesHandler>();
    SceneObject::Create("a", root)->AddComponent<AttributionService>();
    SceneObject::Create("b", root)->AddComponent<AppTrackingTransparencyComplianceService>();
    root->SetActive(true);
    auto run = handler->StartCoroutine(handler->Initialize(nullptr));
    // No frame is stepped before this check, so a service that waited even one frame would leave
    // the handler's coroutine unfinished.
    EXPECT_TRUE(run.Done());
    EXPECT_TRUE(ServicesHandler::FetchService<AppTrackingTransparencyComplianceService>()->Initialised());
}
