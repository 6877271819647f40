#include "Code/Service/Ads/AdsService.h"
#include "Code/Service/ServicesHandler.h"
#include "Tests/Code/Service/ServiceTestSupport.h"

using namespace Velmora;
using namespace Velmora::Engine;
using namespace Velmora::Services;
using Velmora::Tests::ServiceFixture;

namespace {
// Stands where the rewarded-ad button stands: records what it hears.
class Listener : public Component, public IAdsLoadListener, public IAdsShowListener {
public:
    // Callbacks of both interfaces go into one list, so a comparison checks their order across
    // loading and showing as well as their content.
    std::vector<std::string> heard;
    void OnAdLoaded(const std::string& p) override { heard.push_back("loaded " + p); }
    // The message text is dropped and just the error name kept, so the expectations do not depend
    // on wording.
    void OnAdFailedToLoad(const std::string& p, AdsLoadError e, const std::string&) override {
        heard.push_back("load failed " + p + " " + AdsLoadErrorName(e));
    }
    void OnAdShowFailure(const std::string& p, AdsShowError e, const std::string&) override {
        heard.push_back("show failed " + p + " " + AdsShowErrorName(e));
    }
    void OnAdShowStart(const std::string& p) override { heard.push_back("start " + p); }
    void OnAdShowClick(const std::string& p) override { heard.push_back("click " + p); }
    void OnAdShowComplete(const std::string& p, AdsShowCompletionState s) override {
        heard.push_back("complete " + p + " " + AdsShowCompletionStateName(s));
    }
};

class AdsServiceTest : public ServiceFixture {
protected:
    AdsService* ads = nullptr;
    Listener* listener = nullptr;
    void SetUp() override {
        ServiceFixture::SetUp();
        // Static state is cleared before the new service is created, so nothing from an earlier
        // test answers for it.
        AdsService::ResetForTests();
        auto* root = SceneObject::Create("Services");
        // The root stays inactive until the handler, the service and the game ids are in place;
        // activating it sooner would bring up a half-built tree.
        root->SetActive(false);
        root->AddComponent<ServicesHandler>();
        ads = SceneObject::Create("Ads", root)->AddComponent<AdsService>();
        ads->SetGameIds("android-game", "ios-game");
        root->SetActive(true);
        listener = SceneObject::Create("Button")->AddComponent<Listener>();
    }
    void TearDown() override {
        AdsService::ResetForTests();
        ServiceFixture::TearDown();
    }
    // The defaults describe an ad that loads and is watched to the end, so a test names just the
    // stage it wants to differ.
    void Settings(AdsStandIn::StartOutcome start, AdsStandIn::LoadOutcome load = AdsStandIn::LoadOutcome::Loaded,
                  AdsStandIn::ShowOutcome show = AdsStandIn::ShowOutcome::Completed) {
        AdsStandIn::Settings s;
        s.start = start;
        s.load = load;
        s.show = show;
        AdsStandIn::Instance().SetSettings(s);
    }
    void StartAds() {
        // The start is a coroutine, so it needs the steps that follow before its result can be
        // checked.
        ads->StartCoroutine(ads->Initialise(nullptr));
        Step(3);
    }
};
} // namespace

TEST_F(AdsServiceTest, StartOutcomes) {
    Settings(AdsStandIn::StartOutcome::Complete);
    EXPECT_FALSE(AdsService::Initialized());
    StartAds();
    EXPECT_TRUE(ads->Initialised());
    EXPECT_TRUE(AdsService::InitializedSuccessfully());
    EXPECT_EQ(AdsStandIn::Instance().GameId(), "android-game");
    EXPECT_FALSE(AdsStandIn::Instance().TestMode());
    EXPECT_TRUE(Log::Contains("[Ads] OnInitializationComplete()", LogLevel::Information));
}

TEST_F(AdsServiceTest, AFailedStartCountsAsInitialisedButNotSuccessful) {
    Settings(AdsStandIn::StartOutcome::Failed);
    StartAds();
    // Initialised means that the attempt is over, not that it worked. Code that needs a usable SDK
    // has to ask InitializedSuccessfully.
    EXPECT_TRUE(ads->Initialised());
    EXPECT_FALSE(AdsService::InitializedSuccessfully());
    EXPECT_TRUE(Log::Contains("[Ads] initialisation failed.. [error: INTERNAL_ERROR, message: ", LogLevel::Error));
    AdsService::LoadAd("rv", Handle<IAdsLoadListener>(listener));
    Step(3);
    EXPECT_TRUE(listener->heard.empty()) << "the listener hears nothing";
    EXPECT_TRUE(Log::Contains("[Ads] can't load placement '{placement}' as SDK hasn't been initialised", LogLevel::Error));
}

TEST_F(AdsServiceTest, NoInternetAtItsOwnProbeFailsTheStart) {
    // A 503 from the probe counts as no internet. The start then ends before the SDK is called,
    // which the zero InitializeCalls below confirms.
    probeServer.Route("/probe", Testing::ScriptedResponse{503, {}, ""});
    StartAds();
    EXPECT_TRUE(ads->Initialised());
    EXPECT_FALSE(AdsService::InitializedSuccessfully());
    EXPECT_EQ(AdsStandIn::Instance().InitializeCalls(), 0);
    EXPECT_TRUE(Log::Contains("<color=red>[AdsService] initialisation failed.. </color>[error: network_unavailable, "
                              "message: no internet connection]",
                              LogLevel::Information));
}

TEST_F(AdsServiceTest, AnSdkAlreadyUpIsNotStartedTwice) {
    StartAds();
    auto* again = SceneObject::Create("Ads2")->AddComponent<AdsService>();
    auto run = again->StartCoroutine(again->Initialise(nullptr));
    // Checked without a Step in between: the coroutine must finish before its first wait when the
    // SDK is already up.
    EXPECT_TRUE(run.Done()) << "ends at once";
    EXPECT_TRUE(again->Initialised());
    EXPECT_EQ(AdsStandIn::Instance().InitializeCalls(), 1);
}

TEST_F(AdsServiceTest, TheIOSGameIdOnlyOnThatPlatform) {
    EXPECT_EQ(ads->GameId(), "android-game");
    // The ids were set before this switch, so GameId has to choose at the time of the call.
    AdsService::SetRunningOnIOS(true);
    EXPECT_EQ(ads->GameId(), "ios-game");
}

TEST_F(AdsServiceTest, LoadAndShowOutcomes) {
    using L = AdsStandIn::LoadOutcome;
    using S = AdsStandIn::ShowOutcome;
    struct Case {
        L load;
        S show;
        std::vector<std::string> heard;
    } cases[] = {
        {L::Loaded, S::Completed, {"loaded rv", "start rv", "complete rv COMPLETED"}},
        {L::Loaded, S::Skipped, {"loaded rv", "start rv", "complete rv SKIPPED"}},
        {L::Loaded, S::Unknown, {"loaded rv", "start rv", "complete rv UNKNOWN"}},
        {L::Loaded, S::Failed, {"loaded rv", "show failed rv VIDEO_PLAYER_ERROR"}},
        {L::Loaded, S::NeverAnswers, {"loaded rv"}},
        {L::Failed, S::Completed, {"load failed rv NO_FILL"}},
        {L::NeverAnswers, S::Completed, {}},
    };
    // One start serves all cases; the loop changes just the load and show outcomes.
    StartAds();
    for (auto& c : cases) {
        Settings(AdsStandIn::StartOutcome::Complete, c.load, c.show);
        // The listener is shared by the cases, so events left from the previous one would spoil
        // the comparison.
        listener->heard.clear();
        AdsService::LoadAd("rv", Handle<IAdsLoadListener>(listener));
        Step(3);
        // An ad is shown just after a successful load, so the Completed in the last two rows has
        // no effect and their lists end with the load.
        if (!listener->heard.empty() && listener->heard[0] == "loaded rv")
            AdsService::ShowAd("rv", Handle<IAdsShowListener>(listener));
        // Runs even when nothing is shown, which gives an unexpected late callback time to appear.
        Step(5);
        EXPECT_EQ(listener->heard, c.heard);
    }
    EXPECT_TRUE(Log::Contains("[Ads] LoadAd(rv)"));
    EXPECT_TRUE(Log::Contains("[Ads] ShowAd(rv)"));
}

TEST_F(AdsServiceTest, TheWindowPlaceholderDecidesTheEndOfAShow) {
    StartAds();
    std::function<void(bool)> finish;
    // The callback is kept instead of called, which holds the show open. The lambda writes to a
    // local by reference, so the show has to end within this test.
    AdsStandIn::Instance().SetShowPlaceholder([&](const std::string&, std::function<void(bool)> f) { finish = std::move(f); });
    AdsService::ShowAd("rv", Handle<IAdsShowListener>(listener));
    Step(5);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"start rv"}));
    // Calling an empty std::function would throw, so the test stops here if the placeholder was
    // never reached.
    ASSERT_TRUE(finish);
    // False means not watched to the end and gives SKIPPED; the listener hears it after one more
    // step.
    finish(false);
    Step();
    EXPECT_EQ(listener->heard.back(), "complete rv SKIPPED");
}

TEST_F(AdsServiceTest, WithoutAnAdServiceTheStaticsReadNotInitialised) {
    // Undoes the scene that SetUp built, so the ads and listener pointers are not used from here
    // on.
    SceneManager::ResetForTests();
    AdsService::ResetForTests();
    EXPECT_FALSE(AdsService::Initialized());
    EXPECT_FALSE(AdsService::InitializedSuccessfully());
    // No listener is passed either, so the log is the one place where the refusal can be seen.
    AdsService::ShowAd("rv");
    EXPECT_TRUE(Log::Contains("hasn't been initialised"));
}
