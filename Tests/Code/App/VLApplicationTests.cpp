/*
 * Drives the application's start-up inside the test process: a test installs fakes behind the
 * start-up ports, loads the game scene and steps frames. Progress is read from the current step,
 * from the step numbers in the captured log and from counters that a stub data source raises.
 * Fakes that return a view or a coroutine can hold the start-up at a step, throw from it or let it
 * pass. Ports, preferences, registry factory, network overrides and product data are process-wide,
 * so the fixture sets them before each test, and fakes have to be installed before the scene is
 * loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "Code/App/GameScenes.h"
#include "Code/Build/BuildSettings.h"
#include "Code/Config/ConfigSource.h"
#include "Code/Config/ProductResolver.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Promotion/PromotionsData.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/SettingsData.h"
#include "Code/Promotions/PromotionManager.h"
#include "Code/UI/Helpers/SavingFailedNotice.h"
#include "Code/Utility/NetworkUtility.h"
#include "Code/Startup/VLApplication.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Platform/AppInfo.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/LoopbackHttpServer.h"
#include "Tests/Support/StartupFakes.h"
#include "Tests/Support/TempFolder.h"

using namespace Velmora;
using namespace Velmora::Engine;
using Velmora::Tests::FakeCampaigns;
using Velmora::Tests::FakeGameSessionStarter;
using Velmora::Tests::FakeOnboarding;
using Velmora::Tests::FakePlatformServices;
using Velmora::Tests::FakeStartupScreens;
using Velmora::Tests::InstallFake;
using ViewHandle = IStartupScreens::ViewHandle;

namespace {

// Both counters are globals because the sources are created inside TestRegistry, where no test
// gets hold of the instance. SetUp sets them back to zero.
int g_ticks = 0;
int g_loads = 0;

class CountingSource : public Data::DataSource, public Data::ILoadable {
public:
    // The check on config ties the order down: loading may begin only once the configuration
    // source exists. The body returns without awaiting anything, so it adds no frames of its own.
    Coroutine Load(const Velmora::Config::ConfigSource* config) override {
        EXPECT_NE(config, nullptr);
        ++g_loads;
        co_return;
    }
    void OnTick() override { ++g_ticks; }
};

std::vector<std::unique_ptr<Data::DataSource>> TestRegistry() {
    std::vector<std::unique_ptr<Data::DataSource>> v;
    // Each call builds new objects, so nothing held in a source's own fields carries over from one
    // registry to the next.
    v.push_back(std::make_unique<CountingSource>());
    // What the start-up reads itself: the progression tags, the promotions data, and the settings the
    // audio cues play by.
    v.push_back(std::make_unique<Data::ProgressionData>());
    v.push_back(std::make_unique<Data::SettingsData>());
    v.push_back(std::make_unique<Data::Promotions::PromotionsData>());
    return v;
}

// The step numbers logged so far, in order.
std::vector<int> LoggedSteps() {
    std::vector<int> steps;
    const std::string tag = "[VLApplication] step ";
    // Only texts that begin with the tag count, so "start-up stopped at step 5" is passed over.
    // stoi stops at the first character that is not a digit: "[VLApplication] step 2 (product
    // catalogue)" would give 2.
    for (const auto& e : Log::Captured())
        if (e.text.rfind(tag, 0) == 0) steps.push_back(std::stoi(e.text.substr(tag.size())));
    return steps;
}

// StepsUpTo(5) gives 1, 2, 3, 4, 5. Comparing whole lists catches a skipped, repeated or misplaced
// step, which a check of the last number would miss.
std::vector<int> StepsUpTo(int last) {
    std::vector<int> v;
    for (int i = 1; i <= last; ++i) v.push_back(i);
    return v;
}

// A view stand-in: a scene object the test closes by destroying it.
ViewHandle MakeView(const char* name) { return ViewHandle(SceneObject::Create(name)); }

class VLApplicationTest : public Tests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Prefs::OpenInMemory();
        Prefs::DeleteAll();
        Data::DataSourceHandler::SetRegistryFactory(&TestRegistry);
        Velmora::Config::ProductResolver::Reset();
        Build::BuildSettings::ResetForTests();
        // Forced offline by default, so a start-up here does not depend on the machine's network;
        // a test that needs the probe lifts this itself.
        NetworkUtility::SetOfflineOverride(true);
        g_ticks = 0;
        g_loads = 0;
        RegisterGameScenes();
        // These tests watch the start-up itself: every later subsystem stays behind its port's stand-in.
        Tests::ResetStartupPorts();
    }
    void TearDown() override {
        // The base fixture goes down first, while the fakes and the test registry are still
        // installed; only then are the process-wide settings put back.
        EngineFixture::TearDown();
        Tests::ResetStartupPorts();
        // An empty optional removes the override altogether, which differs from false, the value
        // that forces the online path.
        NetworkUtility::SetOfflineOverride(std::nullopt);
        NetworkUtility::SetProbeUrlOverride(std::nullopt);
        Data::DataSourceHandler::SetRegistryFactory(nullptr);
        Velmora::Config::ProductResolver::Reset();
        Build::BuildSettings::ResetForTests();
    }
    // Looked up anew on each call, because loading the game scene again brings a new application
    // and a kept pointer would go stale.
    static VLApplication* App() { return SceneManager::FindComponent<VLApplication>(); }
    static void LoadGame() { ASSERT_NE(SceneManager::Load(GAME_SCENE), nullptr); }
    // Gives false when maxFrames pass without the start-up finishing, so callers assert on it.
    // App() is tested first because the predicate may run while no application exists.
    static bool RunToEnd(int maxFrames = 600) {
        return StepUntil([] { return App() && App()->Initialised(); }, maxFrames);
    }
};

TEST_F(VLApplicationTest, FixedStepRunLogsTheTwelveStepsInOrderAndStartsTheDataTick) {
    LoadGame();
    // Read before any frame is stepped, so the rate has to be set by the scene load itself.
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(LoggedSteps(), StepsUpTo(12));
    EXPECT_TRUE(Log::Contains("[VLApplication] start-up complete; data tick started"));
    EXPECT_TRUE(Log::Contains("[VLApplication] no launch view yet", LogLevel::Information));
    EXPECT_EQ(g_loads, 1);
    EXPECT_TRUE(Velmora::Config::ProductResolver::Loaded());
    ASSERT_NE(VLApplication::ConfigSource(), nullptr);

    const int before = g_ticks;
    Step(100);
    // With one tick every 10 frames, any 100 frames in a row hold exactly 10 ticks, so it does not
    // matter where in the cycle the count begins.
    EXPECT_EQ(g_ticks - before, 10); // every 10 frames
}

TEST_F(VLApplicationTest, EachStepWaitsForWhatItOpened) {
    ViewHandle launch, landing;
    std::function<void()> obscured;
    auto& screens = InstallFake<IStartupScreens, FakeStartupScreens>();
    // The assignment keeps a handle in the test and returns the same one to the start-up, so the
    // test can later see that the view was destroyed.
    screens.launch = [&] { return launch = MakeView("LaunchView"); };
    // The callback is stored instead of called, which leaves the fade unfinished and holds the
    // start-up at step 9 until the test calls it.
    screens.fade = [&](std::function<void()> onObscured, float duration) {
        EXPECT_FLOAT_EQ(duration, 0.7f);
        obscured = std::move(onObscured);
    };
    screens.landing = [&] { return landing = MakeView("LandingScreenView"); };
    int preloadFrames = 0;
    screens.preload = [&]() -> Coroutine {
        // Suspends four times and leaves the counter at 4. Finding 4 once step 9 is reached shows
        // that the preload was awaited to its end, not just started.
        for (; preloadFrames < 4; ++preloadFrames) co_await EndOfFrame{};
    };
    LoadGame();

    ASSERT_TRUE(StepUntil([&] { return App()->CurrentStep() == 9; }, 200));
    EXPECT_EQ(preloadFrames, 4);
    Step(30);
    EXPECT_EQ(App()->CurrentStep(), 9); // the launch view is still there
    ASSERT_TRUE(obscured);
    obscured(); // the fade is black: the launch view closes
    Step(2);
    EXPECT_FALSE(launch);
    EXPECT_EQ(App()->CurrentStep(), 10);
    Step(30);
    EXPECT_EQ(App()->CurrentStep(), 10); // the landing screen holds the start-up
    SceneObject::Destroy(landing.Get());
    // Ten frames are enough because only steps 11 and 12 are left once the landing screen is gone.
    ASSERT_TRUE(RunToEnd(10));
    EXPECT_EQ(LoggedSteps(), StepsUpTo(12));
}

TEST_F(VLApplicationTest, AccessorsAreNullBeforeTheirStepsAndRefuseWithoutAnApplication) {
    // Without an application the accessors throw; with one whose step has not come yet they return
    // null, as the launch callback below records. Callers have to tell the two cases apart.
    EXPECT_THROW(VLApplication::ConfigSource(), std::runtime_error);
    EXPECT_THROW(VLApplication::PromotionManager(), std::runtime_error);

    bool configNullAtStep1 = false, configSetWhenSessionBegan = false, sessionGotManager = false;
    auto& screens = InstallFake<IStartupScreens, FakeStartupScreens>();
    screens.launch = [&] {
        // Sampled inside the callback because this state exists only while step 1 runs; after the
        // load has finished both accessors are set.
        configNullAtStep1 = VLApplication::ConfigSource() == nullptr && VLApplication::PromotionManager() == nullptr;
        return ViewHandle();
    };
    auto& session = InstallFake<IGameSessionStarter, FakeGameSessionStarter>();
    session.initialise = [&](Data::Promotions::IActivePromotionsHandler* promotions) {
        configSetWhenSessionBegan = VLApplication::ConfigSource() != nullptr;
        // Compares pointers: the session, the application's accessor and the manager's own
        // Current() must all name one and the same object.
        sessionGotManager = promotions != nullptr && promotions == VLApplication::PromotionManager() &&
                            VLApplication::PromotionManager() == Data::Promotions::PromotionManager::Current();
    };
    LoadGame();
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(configNullAtStep1);
    EXPECT_TRUE(configSetWhenSessionBegan);
    EXPECT_TRUE(sessionGotManager);
}

TEST_F(VLApplicationTest, FocusDuringStartUpDoesNothingAndEveryLaterRegainDeactivatesCampaigns) {
    auto& campaigns = InstallFake<ICampaignLifecycle, FakeCampaigns>();
    // A reference to the fake's own counter, so each check below reads the present value.
    const int& deactivations = campaigns.deactivations;
    ViewHandle landing;
    auto& screens = InstallFake<IStartupScreens, FakeStartupScreens>();
    screens.landing = [&] { return landing = MakeView("LandingScreenView"); };
    LoadGame();
    ASSERT_TRUE(StepUntil([&] { return App()->CurrentStep() == 10; }, 200));
    // Each queued change gets a frame of its own, so the loss and the regain are handled one after
    // the other. This full pair arrives while the landing screen holds step 10 and must count for
    // nothing.
    Input::QueueFocus(false);
    Step();
    Input::QueueFocus(true);
    Step();
    EXPECT_EQ(deactivations, 0);

    SceneObject::Destroy(landing.Get());
    ASSERT_TRUE(RunToEnd(10));
    Input::QueueFocus(false);
    Step();
    EXPECT_EQ(deactivations, 0); // losing focus never matters
    Input::QueueFocus(true);
    Step();
    EXPECT_EQ(deactivations, 1);
    Input::QueueFocus(false);
    Step();
    Input::QueueFocus(true);
    Step();
    // Two losses and two regains since the start-up ended give 2, one for each regain.
    EXPECT_EQ(deactivations, 2);
}

TEST_F(VLApplicationTest, ThrowingStepStopsTheStartUpThereWithAnErrorLog) {
    bool preloaded = false;
    InstallFake<IGameSessionStarter, FakeGameSessionStarter>().initialise = [](Data::Promotions::IActivePromotionsHandler*) {
        throw std::runtime_error("failed to initialise the game session");
    };
    InstallFake<IStartupScreens, FakeStartupScreens>().preload = [&]() -> Coroutine {
        preloaded = true;
        co_return;
    };
    LoadGame();
    // A fixed number of frames, because Initialised() never turns true here and waiting for it
    // would only run into the limit.
    Step(200);
    EXPECT_TRUE(Log::Contains("failed to initialise the game session", LogLevel::Error));
    ASSERT_NE(App(), nullptr);
    EXPECT_EQ(App()->CurrentStep(), 5);
    EXPECT_FALSE(App()->Initialised());
    EXPECT_FALSE(preloaded);
    EXPECT_EQ(LoggedSteps(), StepsUpTo(5));
    EXPECT_EQ(g_ticks, 0); // no data tick
}

TEST_F(VLApplicationTest, FailingRoutineRunOnTheApplicationStopsTheStartUp) {
    InstallFake<ICampaignLifecycle, FakeCampaigns>().initialise = [](VLApplication&, const Velmora::Config::ConfigSource&) -> Coroutine {
        // The wait moves the throw to a later frame: the error then comes out of a resumed
        // coroutine and not out of the call that created it, and it still has to end the start-up
        // at step 5.
        co_await NextFrame{};
        throw std::runtime_error("failed to load the campaign configuration");
    };
    LoadGame();
    Step(200);
    EXPECT_TRUE(Log::Contains("failed to load the campaign configuration", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("[VLApplication] start-up stopped at step 5", LogLevel::Error));
    EXPECT_EQ(LoggedSteps(), StepsUpTo(5));
    EXPECT_FALSE(App()->Initialised());
    EXPECT_EQ(g_ticks, 0);
}

TEST_F(VLApplicationTest, MissingPackagedFileStopsAtItsStep) {
    Testing::TempFolder empty; // packaged files without the product catalogue
    ASSERT_TRUE(AssetRoot::SetRoot(empty.Path().string()));
    LoadGame();
    Step(50);
    // The asset root is process-wide, so it is put back before the checks and before the temporary
    // folder goes out of scope.
    AssetRoot::Reset();
    EXPECT_TRUE(Log::Contains("failed to read the packaged file 'config/products.json'", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("[VLApplication] start-up stopped at step 2 (product catalogue): failed to read the "
                              "packaged file 'config/products.json': missing",
                              LogLevel::Error));
    EXPECT_EQ(LoggedSteps(), StepsUpTo(2));
    // Null and not a throw: the application still exists, but it stopped before the configuration
    // source was made.
    EXPECT_EQ(VLApplication::ConfigSource(), nullptr);
    EXPECT_FALSE(App()->Initialised());
    // In a window the launch screen stays as the failed step left it: nothing asks the program to end.
    EXPECT_FALSE(Engine::AppInfo::QuitRequested());
}

TEST_F(VLApplicationTest, ThrowingViewStepStopsAtStepOne) {
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void and would not fit the port's callback.
    InstallFake<IStartupScreens, FakeStartupScreens>().launch = []() -> ViewHandle {
        throw std::runtime_error("failed to create view of type LaunchView");
    };
    LoadGame();
    Step(50);
    EXPECT_TRUE(Log::Contains("failed to create view of type LaunchView", LogLevel::Error));
    EXPECT_EQ(LoggedSteps(), StepsUpTo(1));
    EXPECT_FALSE(Velmora::Config::ProductResolver::Loaded());
}

TEST_F(VLApplicationTest, ServicesStartOnlyAfterASuccessfulProbe) {
    Testing::LoopbackHttpServer server;
    server.Route("/ok", Testing::ScriptedResponse{200, {}, ""});
    server.Route("/empty", Testing::ScriptedResponse{204, {}, ""});
    // Status 200 counts as online and 204 does not; both bodies are empty, so the status alone
    // decides. The empty path stands for the forced offline run.
    for (auto [path, online] : {std::pair{"/ok", true}, std::pair{"/empty", false}, std::pair{"", false}}) {
        // Repeats per round what SetUp does per test. The captured log has to be cleared too, or
        // the offline line of one round would still be found in the next.
        SceneManager::ResetForTests();
        RegisterGameScenes();
        Tests::ResetStartupPorts();
        Log::ClearCaptured();
        int services = 0;
        InstallFake<IPlatformServicesStarter, FakePlatformServices>().initialise = [&](const Velmora::Config::ConfigSource&) -> Coroutine {
            ++services;
            co_await NextFrame{};
        };
        const bool offlineRun = std::string(path).empty();
        NetworkUtility::SetOfflineOverride(offlineRun);
        // The offline round is pointed at the route that would succeed, so only the override can
        // be what keeps the services from starting.
        NetworkUtility::SetProbeUrlOverride(server.Url(offlineRun ? "/ok" : path));
        LoadGame();
        ASSERT_TRUE(RunToEnd()) << path;
        EXPECT_EQ(services, online ? 1 : 0) << path;
        EXPECT_EQ(Log::Contains("offline: no platform service starts"), !online) << path;
    }
}

TEST_F(VLApplicationTest, PrivacyGateAndFirstLaunchAreOneWaySwitchesKeptInThePrefs) {
    ViewHandle gate;
    int gates = 0, hubs = 0;
    PrivacyGateViewModel shown;
    auto& screens = InstallFake<IStartupScreens, FakeStartupScreens>();
    screens.privacyGate = [&](const PrivacyGateViewModel& model) {
        ++gates;
        shown = model;
        return gate = MakeView("PrivacyGateView");
    };
    const int& installs = InstallFake<IPlatformServicesStarter, FakePlatformServices>().installs;
    const int& onboardings = InstallFake<IOnboarding, FakeOnboarding>().begun;
    screens.hub = [&](Data::Promotions::IActivePromotionsHandler*, float fadeIn) {
        EXPECT_FLOAT_EQ(fadeIn, 0.25f);
        ++hubs;
        return ViewHandle();
    };

    LoadGame();
    // Waits for the step and the view together, so that the model has been captured and there is a
    // gate to destroy further down.
    ASSERT_TRUE(StepUntil([&] { return App()->CurrentStep() == 8 && gate; }, 200));
    EXPECT_NE(shown.TermsOfUseURL.find("/games/velmora/terms"), std::string::npos);
    EXPECT_NE(shown.PrivacyPolicyURL.find("/games/velmora/privacy"), std::string::npos);
    Step(20);
    EXPECT_EQ(App()->CurrentStep(), 8);
    EXPECT_FALSE(Prefs::HasKey("PTAG_PrivacyPolicyAccepted")); // not accepted while the gate is open
    SceneObject::Destroy(gate.Get());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Prefs::GetString("PTAG_PrivacyPolicyAccepted"), "Reached");
    EXPECT_EQ(Prefs::GetString("PTAG_FirstLaunch"), "Reached");
    EXPECT_TRUE(Prefs::HasKey("VLData_LvlIndex"));
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(onboardings, 1);
    // On a first launch the onboarding takes the place of the hub, so the start-up asks for no hub
    // itself.
    EXPECT_EQ(hubs, 0);

    // The next start, in the same process: neither the gate nor the onboarding, the hub instead.
    LoadGame();
    ASSERT_TRUE(StepUntil([] { return App() && App()->Initialised(); }, 600));
    // The fakes stay installed across both loads, so these are totals over two starts: one gate
    // and one onboarding from the first, one hub from the second.
    EXPECT_EQ(gates, 1);
    EXPECT_EQ(onboardings, 1);
    EXPECT_EQ(hubs, 1);
}

// The first launch is recorded after the onboarding's stand-in began, so the install event goes out once;
// the privacy policy counts as accepted only once a gate was shown.
TEST_F(VLApplicationTest, FirstLaunchIsRecordedByTheOnboardingStandInButThePolicyOnlyByAGate) {
    const int& installs = InstallFake<IPlatformServicesStarter, FakePlatformServices>().installs;
    LoadGame();
    ASSERT_TRUE(RunToEnd());
    // No onboarding fake is installed in this test, so the start-up takes the branch that logs
    // this line and still records the launch.
    EXPECT_TRUE(Log::Contains("[VLApplication] no onboarding routine yet"));
    EXPECT_NE(Prefs::GetString("PTAG_PrivacyPolicyAccepted"), "Reached"); // saved with the progression, unreached
    EXPECT_EQ(Prefs::GetString("PTAG_FirstLaunch"), "Reached");
    LoadGame();
    ASSERT_TRUE(StepUntil([] { return App() && App()->Initialised(); }, 600));
    EXPECT_EQ(installs, 1);
}

// Regression: loading the game scene a second time must not double anything that runs per process.
TEST_F(VLApplicationTest, SecondLoadOfTheGameSceneRunsOneStartUpAndOneDataTick) {
    LoadGame();
    ASSERT_TRUE(RunToEnd());
    LoadGame();
    Step(1);
    // Checked after a single frame, before the second start-up can finish: the application of the
    // first load must already be gone.
    ASSERT_EQ(SceneManager::FindComponents<VLApplication>().size(), 1u);
    ASSERT_TRUE(RunToEnd());
    // One load for each start-up. The counter is not reset between the two, so 3 or more would
    // mean that a start-up ran twice.
    EXPECT_EQ(g_loads, 2);
    const int before = g_ticks;
    Step(100);
    // A data tick left over from the first load would run beside the new one and make this 20.
    EXPECT_EQ(g_ticks - before, 10);
}

} // namespace

// The game scene carries the notice that progress cannot be saved: shown while the store cannot save (here
// a store whose folder is missing), gone once a retry got through.
TEST_F(VLApplicationTest, TheGameSceneShowsANoticeWhileProgressCannotBeSaved) {
    Testing::TempFolder folder;
    const std::string missing = folder.File("missing");
    // Opening fails because the parent folder does not exist. The call comes before the scene
    // load, so the notice starts out with a store that cannot save.
    EXPECT_FALSE(Prefs::Open(missing + "/" + Prefs::FILE_NAME));
    LoadGame();
    Step(2);
    auto* notice = SceneManager::FindComponent<UI::SavingFailedNotice>(true);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->Shown());
    // Creating the folder removes the cause, and RetryNow makes the next attempt at once. The
    // notice then gets one frame to follow.
    std::filesystem::create_directories(missing);
    Prefs::RetryNow();
    Step();
    EXPECT_FALSE(notice->Shown());
    // Leaves the file store while its folder is still in scope, so that nothing later writes to a
    // path that belonged to this test.
    Prefs::OpenInMemory();
}
