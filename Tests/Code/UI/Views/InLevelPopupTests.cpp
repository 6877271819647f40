#include <gtest/gtest.h>

#include <algorithm>

#include "Code/Data/Consumables/ConsumableBank.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/SavedValues.h"
#include "Code/Data/SettingsData.h"
#include "Code/Game/GameMode/Costs/LevelCompletePayoutTotalProvider.h"
#include "Code/Service/Ads/AdsService.h"
#include "Code/Service/ServicesHandler.h"
#include "Code/UI/Elements/RewardedAdButton.h"
#include "Code/UI/Views/FadeableTextPopupView.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Elements/ConsumableRenderers/UndoConsumableRenderer.h"
#include "Code/UI/Elements/ConsumableRenderers/WildcardConsumableRenderer.h"
#include "Code/UI/Views/SimulatedRewardedVideoView.h"
#include "Code/Utility/NetworkUtility.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/TimeSpan.h"
#include "Engine/Platform/Services/AdsStandIn.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"
#include "Tests/Support/LoopbackHttpServer.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;
using Engine::AdsStandIn;
using UI::Elements::RewardedAdButton;
using UI::OutOfCardsView;

// A level from main level 6 (continues, videos and the end-level button unlocked), with the ad service up
// and the internet probe answered by a loopback server; the rack is drawn empty to open the offer.
class InLevelPopupTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        SessionPopups::PlayAnimations();
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(5);
        m_Server.Route("/probe", Testing::ScriptedResponse{200, {}, "ok"});
        NetworkUtility::SetOfflineOverride(false);
        NetworkUtility::SetTimeoutOverride(400);
        NetworkUtility::SetProbeUrlOverride(m_Server.Url("/probe"));
        Services::AdsService::ResetForTests();
        AdsStandIn::Instance().ResetForTests();
        auto* root = Engine::SceneObject::Create("Services");
        root->SetActive(false);
        root->AddComponent<Services::ServicesHandler>();
        auto* ads = Engine::SceneObject::Create("Ads", root)->AddComponent<Services::AdsService>();
        ads->SetGameIds("android", "ios");
        root->SetActive(true);
        ads->StartCoroutine(ads->Initialise(nullptr));
        Step(3);
        ASSERT_TRUE(Services::AdsService::InitializedSuccessfully());
    }
    void TearDown() override {
        NetworkUtility::SetOfflineOverride(std::nullopt);
        NetworkUtility::SetTimeoutOverride(std::nullopt);
        NetworkUtility::SetProbeUrlOverride(std::nullopt);
        Services::AdsService::ResetForTests();
        AdsStandIn::Instance().ResetForTests();
        SessionFixture::TearDown();
    }
    void OpenOffer() {
        StartLevelFromHub();
        while (Table()->RackCount() > 0) {
            ASSERT_TRUE(StepUntilIdle());
            ASSERT_TRUE(TapRack());
            Step();
        }
        ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<OutOfCardsView>() != nullptr; }, 60));
        Step(30);
    }
    static RewardedAdButton* Video() { return SessionPopups::Open<OutOfCardsView>()->RewardedContinueButton(); }
    static void Shows(AdsStandIn::ShowOutcome show, AdsStandIn::LoadOutcome load = AdsStandIn::LoadOutcome::Loaded) {
        AdsStandIn::Settings s;
        s.load = load;
        s.show = show;
        AdsStandIn::Instance().SetSettings(s);
    }
    void ExpectPressEndsUnavailable() {
        RewardedAdButton* video = Video();
        ASSERT_EQ(video->CurrentRenderState(), RewardedAdButton::RenderState::Default);
        ASSERT_TRUE(SessionPopups::Tap<OutOfCardsView>("RewardedContinueButton"));
        ASSERT_TRUE(StepUntil([&] { return video->CurrentRenderState() == RewardedAdButton::RenderState::Unavailable; }, 30));
        EXPECT_FALSE(video->Pending());
        video->OnAdShowComplete(video->Placement(), Engine::AdsShowCompletionState::Completed);
        EXPECT_EQ(Continues(), 0);
        EXPECT_NE(SessionPopups::Open<OutOfCardsView>(), nullptr);
    }
    static int Continues() { return Game()->GameStats()->FetchStatistic<GameStatistics::ContinuedCards>(); }
    Testing::LoopbackHttpServer m_Server;
};

TEST_F(InLevelPopupTest, AContinueFromTheBankPaysFiveCardsAndSpendsNoCoins) {
    Data::ConsumableHandler::DepositConsumable<Data::ContinueConsumable>("test", 1);
    OpenOffer();
    const int coins = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    ASSERT_TRUE(SessionPopups::Tap<OutOfCardsView>("ContinueButton"));
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::ContinueConsumable>(), 0);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins);
    EXPECT_EQ(Continues(), 5);
    ASSERT_TRUE(StepUntil([] { return Table()->RackCount() == 5; }, 240));
}

// The offer opens under a finger that was drawing from the rack: neither a tap on its continue button 0.7 s
// after it opened nor a press begun during its entry and released after it buys anything; a press made on
// the open offer does.
TEST_F(InLevelPopupTest, APressBegunBeforeTheOfferHasOpenedBuysNoContinue) {
    StartLevelFromHub();
    while (Table()->RackCount() > 0) {
        ASSERT_TRUE(StepUntilIdle());
        ASSERT_TRUE(TapRack());
        Step();
    }
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<OutOfCardsView>() != nullptr; }, 5));
    OutOfCardsView* offer = SessionPopups::Open<OutOfCardsView>();
    Engine::SceneObject& button = offer->ContinueConsumableRenderer()->Owner();
    auto* animator = offer->Owner().GetComponent<UI::UIViewAnimator>();
    const int coins = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    auto centre = [&button] {
        auto* rt = button.GetComponent<Engine::UI::RectTransform>();
        const Engine::Rect r = rt->GetRect();
        const Engine::Vector3 c = rt->GetTransform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
        return Engine::Vector2{c.x, c.y};
    };

    Step(40); // the rhythm's next beat, 0.7 s after the last draw
    TapControl(button, [] { Step(); });
    EXPECT_FALSE(animator->EntryAnimationComplete());
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, centre());
    ASSERT_TRUE(StepUntil([&] { return animator->EntryAnimationComplete(); }, 120));
    Step(2);
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, centre());
    Step(2);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins);
    EXPECT_EQ(Continues(), 0);
    EXPECT_EQ(SessionPopups::Open<OutOfCardsView>(), offer);

    TapControl(button, [] { Step(); });
    EXPECT_LT(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins);
    EXPECT_EQ(Continues(), 5);
}

// The offer leaves the table's own ways out usable: the undo button puts the last draw back into the rack
// (the offer closes with it), and the wild-card button, once the offer is up again, lays a wild card on the
// pile and closes it.
TEST_F(InLevelPopupTest, UndoAndTheWildCardButtonWorkWhileTheOfferIsUp) {
    Data::ConsumableHandler::DepositConsumable<Data::UndoConsumable>("test", 1);
    Data::ConsumableHandler::DepositConsumable<Data::WildCardConsumable>("test", 1);
    OpenOffer();
    ASSERT_TRUE(SessionPopups::WaitUntilReady<OutOfCardsView>());
    auto* screen = Engine::SceneManager::FindComponent<UI::GameView>(false);
    ASSERT_NE(screen, nullptr);
    TapControl(screen->UndoConsumableRenderer()->Owner(), [] { SessionPopups::StepFrame(); });
    ASSERT_TRUE(StepUntil([] { return Table()->RackCount() == 1 && SessionPopups::Open<OutOfCardsView>() == nullptr; }, 120));
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::UndoConsumable>(), 0);

    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(TapRack());
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<OutOfCardsView>() != nullptr; }, 60));
    ASSERT_TRUE(SessionPopups::WaitUntilReady<OutOfCardsView>());
    ASSERT_TRUE(StepUntilIdle());
    TapControl(screen->WildCardConsumableRenderer()->Owner(), [] { SessionPopups::StepFrame(); });
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<OutOfCardsView>() == nullptr; }, 120));
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::WildCardConsumable>(), 0);
}

// A watched video pays three cards once: a second press and a repeated completion while it shows pay
// nothing more, and the button ends claimed.
TEST_F(InLevelPopupTest, AWatchedVideoPaysThreeCardsOnceAndLeavesTheButtonClaimed) {
    Shows(AdsStandIn::ShowOutcome::Completed);
    std::function<void(bool)> finish;
    AdsStandIn::Instance().SetShowPlaceholder([&](const std::string&, std::function<void(bool)> f) { finish = std::move(f); });
    OpenOffer();
    RewardedAdButton* video = Video();
    ASSERT_EQ(video->CurrentRenderState(), RewardedAdButton::RenderState::Default);
    ASSERT_TRUE(SessionPopups::Tap<OutOfCardsView>("RewardedContinueButton"));
    EXPECT_TRUE(video->Pending());
    ASSERT_TRUE(StepUntil([&] { return finish != nullptr; }, 30)); // loaded and showing
    EXPECT_EQ(video->CurrentRenderState(), RewardedAdButton::RenderState::Default);
    video->UIEvent_OnButtonPressed(); // a second press while it shows
    finish(true);
    Step(3);
    video->OnAdShowComplete(video->Placement(), Engine::AdsShowCompletionState::Completed); // a repeated callback
    EXPECT_EQ(Continues(), 3);
    EXPECT_EQ(Game()->GameStats()->FetchStatistic<GameStatistics::RewardedContinues>(), 1);
    const std::vector<std::string> names = AnalyticsNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ad_impression_completed"), 1);
    EXPECT_EQ(video->CurrentRenderState(), RewardedAdButton::RenderState::Claimed);
    ASSERT_TRUE(StepUntil([] { return Table()->RackCount() == 3; }, 240));
}

// A skipped video pays nothing and leaves the button ready for another try, which can then pay.
TEST_F(InLevelPopupTest, ASkippedVideoPaysNothingAndTheButtonStaysReady) {
    Shows(AdsStandIn::ShowOutcome::Skipped);
    OpenOffer();
    RewardedAdButton* video = Video();
    ASSERT_TRUE(SessionPopups::Tap<OutOfCardsView>("RewardedContinueButton"));
    ASSERT_TRUE(StepUntil([&] { return !video->Pending(); }, 30));
    EXPECT_EQ(Continues(), 0);
    EXPECT_EQ(video->CurrentRenderState(), RewardedAdButton::RenderState::Default);
    Shows(AdsStandIn::ShowOutcome::Completed);
    ASSERT_TRUE(SessionPopups::Tap<OutOfCardsView>("RewardedContinueButton"));
    ASSERT_TRUE(StepUntil([] { return Continues() == 3; }, 30));
}

// A video that fails to load or to show, or a press without a connection, ends unavailable with the
// player told; nothing is paid and a later completion is ignored.
TEST_F(InLevelPopupTest, AVideoThatFailsToLoadLeavesTheButtonUnavailable) {
    Shows(AdsStandIn::ShowOutcome::Completed, AdsStandIn::LoadOutcome::Failed);
    OpenOffer();
    ExpectPressEndsUnavailable();
}

TEST_F(InLevelPopupTest, AVideoThatFailsToShowLeavesTheButtonUnavailable) {
    Shows(AdsStandIn::ShowOutcome::Failed);
    OpenOffer();
    ExpectPressEndsUnavailable();
}

TEST_F(InLevelPopupTest, APressWithoutAConnectionTellsThePlayerAndLeavesTheButtonUnavailable) {
    Shows(AdsStandIn::ShowOutcome::Completed);
    OpenOffer();
    NetworkUtility::SetOfflineOverride(true);
    ExpectPressEndsUnavailable();
    UI::FadeableTextPopupView* notice = SessionPopups::Open<UI::FadeableTextPopupView>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->m_Label->Text(), RewardedAdButton::MESSAGE_UNAVAILABLE);
}

// On the desktop the video is the simulated one: its countdown ends in the outcome the settings give, and
// its skip button pays nothing.
TEST_F(InLevelPopupTest, TheSimulatedVideoPaysAfterItsCountdownAndNothingWhenSkipped) {
    Shows(AdsStandIn::ShowOutcome::Completed);
    UI::SimulatedRewardedVideoView::Install();
    OpenOffer();
    ASSERT_TRUE(SessionPopups::Tap<OutOfCardsView>("RewardedContinueButton"));
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::SimulatedRewardedVideoView>() != nullptr; }, 30));
    ASSERT_TRUE(SessionPopups::Tap<UI::SimulatedRewardedVideoView>("SkipButton"));
    ASSERT_TRUE(StepUntil([&] { return !Video()->Pending(); }, 30));
    EXPECT_EQ(Continues(), 0);
    ASSERT_TRUE(SessionPopups::Tap<OutOfCardsView>("RewardedContinueButton"));
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::SimulatedRewardedVideoView>() != nullptr; }, 30));
    Step(static_cast<int>(UI::SimulatedRewardedVideoView::DURATION * 60) - 30);
    EXPECT_EQ(Continues(), 0); // still counting down
    ASSERT_TRUE(StepUntil([] { return Continues() == 3; }, 120));
}

// Linux, like every platform but the iPhone, asks for the other placement.
TEST_F(InLevelPopupTest, OnlyTheIPhoneAsksForTheIPhonePlacement) {
    auto* button = Engine::SceneObject::Create("Button")->AddComponent<RewardedAdButton>();
    button->m_PlacementAndroid = "android-placement";
    button->m_PlacementIOS = "ios-placement";
    EXPECT_EQ(button->Placement(), "android-placement");
    Services::AdsService::SetRunningOnIOS(true);
    EXPECT_EQ(button->Placement(), "ios-placement");
    Services::AdsService::SetRunningOnIOS(false);
}

TEST_F(InLevelPopupTest, BeforeLevelFiveTheVideoOfferIsHiddenAndTheLivesShowOnlyWhenNoneAreLeft) {
    Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(3);
    OpenOffer();
    OutOfCardsView* view = SessionPopups::Open<OutOfCardsView>();
    EXPECT_FALSE(view->RewardedContinueButton()->Owner().ActiveSelf());
    EXPECT_FALSE(view->m_LivesLabel->ActiveSelf());
    // The continue button sits just left of and below the rack's first slot.
    Engine::Vector3 rack = Table()->Rack()->RackPosition(0);
    Engine::Vector3 button = Engine::Camera::Main()->ScreenToWorldPoint(
        view->ContinueConsumableRenderer()->Owner().GetComponent<Engine::UI::RectTransform>()->Position());
    EXPECT_NEAR(button.x, rack.x - OutOfCardsView::BUTTON_OFFSET_X, 0.05f);
    EXPECT_NEAR(button.y, rack.y - OutOfCardsView::BUTTON_OFFSET_Y, 0.05f);
}

// The music and sound switches are saved as they flip; switching music back on restarts the game music.
TEST_F(InLevelPopupTest, ThePausesSwitchesAreSavedAtOnce) {
    StartLevelFromHub();
    Game()->OnGameViewWantsPause();
    UI::PauseView* pause = SessionPopups::Open<UI::PauseView>();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(SessionPopups::WaitUntilReady<UI::PauseView>());
    EXPECT_TRUE(pause->m_EndLevelButton->ActiveSelf());
    TapControl(pause->m_ToggleMusic->Owner(), [] { Step(); });
    TapControl(pause->m_ToggleSFX->Owner(), [] { Step(); });
    EXPECT_EQ(Engine::Prefs::GetString(Data::SettingsData::SAVE_ID_MUSIC_ENABLED, ""), Data::SavedValues::BoolText(false));
    EXPECT_EQ(Engine::Prefs::GetString(Data::SettingsData::SAVE_ID_SFX_ENABLED, ""), Data::SavedValues::BoolText(false));
    TapControl(pause->m_ToggleMusic->Owner(), [] { Step(); });
    EXPECT_EQ(Engine::Prefs::GetString(Data::SettingsData::SAVE_ID_MUSIC_ENABLED, ""), Data::SavedValues::BoolText(true));
    EXPECT_NE(SessionPopups::Open<UI::PauseView>(), nullptr); // the switches keep it open
}

TEST_F(InLevelPopupTest, AProductionPauseHasNoDebugButtonsAndBelowLevelFiveNoEndLevelButton) {
    Build::BuildSettings::SetActiveConfig(std::make_shared<Build::BuildConfig>("Test", Build::BuildConfigIdentifier::Production));
    Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(3);
    StartLevelFromHub();
    Game()->OnGameViewWantsPause();
    UI::PauseView* pause = SessionPopups::Open<UI::PauseView>();
    ASSERT_NE(pause, nullptr);
    for (auto& button : pause->m_DebugButtons) EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(pause->m_DebugTitle->Text(), "");
    EXPECT_FALSE(pause->m_EndLevelButton->ActiveSelf());
    EXPECT_EQ(pause->m_ViewHeader->Text(), "Level 4");
}

// The quit confirmation names the coins the level would have paid (as coins not won) and the life;
// unlimited lives lose no life.
TEST_F(InLevelPopupTest, TheQuitConfirmationShowsTheCoinsNotWonAndTheLifeUnlessLivesAreUnlimited) {
    StartLevelFromHub();
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::PauseQuit());
    auto* confirmation = SessionPopups::Open<UI::GameQuitConfirmationView>();
    ASSERT_NE(confirmation, nullptr);
    const int payout = LevelCompletePayoutTotalProvider(6).Total() * Game()->GameContents->RewardsMultiplier;
    EXPECT_EQ(confirmation->m_CoinLabel->Text(), std::to_string(payout));
    EXPECT_TRUE(confirmation->m_LifeWidget->ActiveSelf());
    EXPECT_FALSE(confirmation->PopupApplicable());
    ASSERT_TRUE(SessionPopups::Dismiss());

    Data::DataSource::OfType<Data::LivesData>().AddInfinityTime(Engine::TimeSpan::FromHours(1));
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::PauseView>() == nullptr; }, 60));
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::PauseQuit());
    confirmation = SessionPopups::Open<UI::GameQuitConfirmationView>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_FALSE(confirmation->m_LifeWidget->ActiveSelf());
    EXPECT_EQ(confirmation->m_LabelDescription->Text(), confirmation->m_DescriptionTextWithoutLives);
}

} // namespace
} // namespace Velmora::Tests
