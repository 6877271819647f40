/*
 * Drives ServicesHandler with fake services whose readiness is counted in frames, to pin down
 * start order, the ten-second time-out and the look-ups. Build makes the tree and fills the
 * caller's pointers, the test then sets up the fakes, and Start runs Initialize on the handler.
 * From there Step moves time on, and the frame each fake started in is compared with the engine's
 * frame count.
 */
#include <stdexcept>

#include "Code/Service/ServicesHandler.h"
#include "Tests/Code/Service/ServiceTestSupport.h"

using namespace Velmora;
using namespace Velmora::Engine;
using namespace Velmora::Services;
using Velmora::Tests::ServiceFixture;

namespace {
// Reports Initialised after `frames` frames (0: inside its first step; negative: never).
class FakeService : public Component, public IService {
public:
    int frames = 0;
    bool ready = false;
    // Stays -1 until the handler calls Initialise, so tests can tell a service still waiting its
    // turn from one that has started.
    long long startedFrame = -1;
    bool Initialised() const override { return ready; }
    Coroutine Initialise(const Velmora::Config::ConfigSource*) override {
        startedFrame = Time::FrameCount();
        // Yielding on each pass keeps the frame loop running while ready stays false for good.
        if (frames < 0) {
            for (;;) co_await NextFrame{};
        }
        // With frames at 0 the loop never suspends, so ready is set before the first step returns.
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        ready = true;
    }
};
// Adds only a type name, which the time-out's log line and error text contain.
class SlowService : public FakeService {};
class OtherService : public FakeService {};
// Never added to a tree, so looking it up must fail. The bare co_return is what makes the empty
// body a coroutine.
class UnusedService : public Component, public IService {
public:
    bool Initialised() const override { return true; }
    Coroutine Initialise(const Velmora::Config::ConfigSource*) override { co_return; }
};

class ServicesHandlerTest : public ServiceFixture {
protected:
    ServicesHandler* handler = nullptr;
    SceneObject* root = nullptr;
    // Builds the handler's tree inactive, the way a template does, and activates it.
    template <class... S>
    void Build(S*&... services) {
        // The type of each pointer passed in decides which component is added. The comma fold runs
        // left to right, so the order of arguments is the order of the children and of their
        // start.
        root = SceneObject::Create("Services");
        root->SetActive(false);
        handler = root->AddComponent<ServicesHandler>();
        ((services = SceneObject::Create("svc", root)->template AddComponent<std::remove_reference_t<decltype(*services)>>()), ...);
        root->SetActive(true);
    }
    // The first service begins inside this call, without a Step, so its frames value must be set
    // between Build and Start.
    CoroutineHandle Start() { return handler->StartCoroutine(handler->Initialize(nullptr)); }
};
} // namespace

TEST_F(ServicesHandlerTest, AReadyServiceLetsTheNextStartInTheSameFrame) {
    FakeService* a = nullptr;
    OtherService* b = nullptr;
    Build(a, b);
    ASSERT_EQ(handler->Services().size(), 2u);
    // No Step follows: both fakes have frames at 0, so the whole run finishes inside Start.
    auto run = Start();
    EXPECT_TRUE(a->ready);
    EXPECT_EQ(b->startedFrame, a->startedFrame);
    EXPECT_TRUE(run.Done());
}

TEST_F(ServicesHandlerTest, ANeverReadyServiceCostsExactlyTenSecondsAndItsLogLine) {
    SlowService* slow = nullptr;
    OtherService* next = nullptr;
    Build(slow, next);
    slow->frames = -1;
    std::vector<std::string> views;
    Services::IErrorScreen::SetCurrent(std::make_unique<Tests::RecordedErrorScreen>(&views, nullptr));
    auto run = Start();
    // Quarter-second steps add up exactly: the tenth second ends at the fortieth frame.
    Step(39, 0.25f);
    // 39 frames of 0.25 s make 9.75 seconds, one frame short of the limit.
    EXPECT_FALSE(Log::Contains("initialisation failed"));
    EXPECT_EQ(next->startedFrame, -1);
    Step(1, 0.25f);
    EXPECT_TRUE(Log::Contains("[ServiceHandler] SlowService initialisation failed", LogLevel::Error));
    EXPECT_EQ(Log::Count("initialisation failed"), 1);
    EXPECT_TRUE(views.empty()) << "a production build shows no error view";
    EXPECT_EQ(next->startedFrame, Time::FrameCount()) << "the next service starts in the frame of the time-out";
    EXPECT_TRUE(run.Done());
}

TEST_F(ServicesHandlerTest, TheTimeOutRunsOnScaledTime) {
    SlowService* slow = nullptr;
    Build(slow);
    slow->frames = -1;
    Start();
    Time::SetTimeScale(0.5f);
    // At half scale 40 frames of 0.25 s count as 5 seconds, so it takes the second 40 to reach
    // ten.
    Step(40, 0.25f);
    EXPECT_FALSE(Log::Contains("initialisation failed"));
    Step(40, 0.25f);
    EXPECT_TRUE(Log::Contains("initialisation failed"));
    // The scale is static state, so it is put back before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(ServicesHandlerTest, DevelopmentBuildsWaitForTheErrorViewToClose) {
    SlowService* slow = nullptr;
    OtherService* next = nullptr;
    Build(slow, next);
    slow->frames = -1;
    bool open = true;
    std::vector<std::string> views;
    SetDevelopmentBuild();
    // The predicate captures open by reference, so changing the variable below closes the view as
    // far as the handler can see.
    Services::IErrorScreen::SetCurrent(std::make_unique<Tests::RecordedErrorScreen>(&views, [&] { return open; }));
    Start();
    Step(40, 0.25f);
    EXPECT_EQ(views, std::vector<std::string>{"SDK Initialisation Error|failed to initialise SlowService as a timeout occurred"});
    Step(5, 0.25f);
    EXPECT_EQ(next->startedFrame, -1) << "the start-up waits while the error view is open";
    open = false;
    Step(1, 0.25f);
    EXPECT_NE(next->startedFrame, -1);
}

TEST_F(ServicesHandlerTest, ALateServiceIsReadyForItsCallersAfterTheTimeOut) {
    SlowService* slow = nullptr;
    Build(slow);
    slow->frames = 48; // twelve seconds at 0.25 s a frame
    Start();
    // The handler gives up at 40 frames, when the service still has 8 of its 48 to go.
    Step(40, 0.25f);
    EXPECT_TRUE(Log::Contains("initialisation failed"));
    EXPECT_FALSE(slow->ready);
    Step(8, 0.25f);
    EXPECT_TRUE(slow->ready) << "its own start is not stopped";
}

TEST_F(ServicesHandlerTest, LookUpsReturnTheFirstMatchOrThrowTheirTexts) {
    FakeService* a = nullptr;
    FakeService* b = nullptr;
    Build(a, b);
    // Both children have the same type, so the one added first wins; asking for IService matches
    // any service and finds the same one.
    EXPECT_EQ(ServicesHandler::FetchService<FakeService>(), a);
    EXPECT_EQ(handler->GetService<IService>(), a);
    try {
        ServicesHandler::FetchService<UnusedService>();
        // Reached only if the look-up did not throw.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no IService of type UnusedService found within m_Services collection");
    }
    UnusedService* none = nullptr;
    EXPECT_FALSE(ServicesHandler::TryFetchService(none));
}

TEST_F(ServicesHandlerTest, WithoutAHandlerFetchThrowsInsteadOfDereferencingNull) {
    EXPECT_EQ(ServicesHandler::Instance(), nullptr);
    EXPECT_THROW(ServicesHandler::FetchService<FakeService>(), std::runtime_error);
    FakeService* none = nullptr;
    EXPECT_FALSE(ServicesHandler::TryFetchService(none));
}

TEST_F(ServicesHandlerTest, InactiveServicesAreNotCollectedAndAnEmptyListEndsAtOnce) {
    root = SceneObject::Create("Services");
    root->SetActive(false);
    handler = root->AddComponent<ServicesHandler>();
    auto* off = SceneObject::Create("off", root);
    off->AddComponent<FakeService>();
    // Switched off on its own account, so activating the root below does not make it active.
    off->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(handler->Services().empty());
    // Start uses the fixture's handler member, which is why this test assigns it by hand instead
    // of calling Build.
    EXPECT_TRUE(Start().Done());
}
