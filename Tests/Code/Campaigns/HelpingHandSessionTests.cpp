/*
 * Plays whole levels with the campaign running and checks what a win streak does to the rack, the
 * popups, the analytics and the saved state. The fixture builds ten small levels, opens a window
 * of about 63 years and marks the campaign as introduced. Tests then either start a level directly
 * with StartLevel, or go through the hub with WinToRackup, Collect and ExpectPopup, in that order,
 * to follow a win to its popup. The remaining tests cover quitting, the set-up screen's widget,
 * and the cases where the campaign must stay out of the way.
 */
#include <gtest/gtest.h>

#include "Code/App/CampaignSetup.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"
#include "Code/Campaigns/HelpingHand/Routines/HelpingHandPayoutRoutine.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandProgressWidget.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandProgressionView.h"
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidget.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandQuitConfirmationProgressLossWidget.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentScoringRenderingWidget.h"
#include "Code/UI/UIViewController.h"
#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Utility/TimeFormatter.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"

namespace Velmora::Tests {
namespace {

using Data::Campaign::GameplayCampaignHandler;
using Data::Campaign::HelpingHandCampaign;
using UI::LevelCompleteRackupView;

// The real level road with the helping hand running and introduced: levels started and won or left as a
// player would, the helping hand following the session's events.
class HelpingHandSessionTest : public SessionFixture {
protected:
    // Level 2 has ten rack cards, level 3 one; the others two.
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        using Data::Card::CardRank;
        using Data::Card::CardSuit;
        auto db = std::make_shared<Velmora::LevelDatabase>("SessionLevels");
        for (int i = 1; i <= 10; ++i) {
            std::vector<std::shared_ptr<const Data::Card::CardModel>> rack;
            const int size = i == 2 ? 10 : i == 3 ? 1 : 2;
            // Even slots get the Four of Clubs and odd slots the King of Spades, so a rack of two
            // holds one of each. None is a wild card, so one found in play must have come from the
            // campaign.
            for (int j = 0; j < size; ++j) rack.push_back(Rank(j % 2 ? CardRank::King : CardRank::Four, j % 2 ? CardSuit::Spades : CardSuit::Clubs));
            auto level = Data::LevelDataObject::Create(
                {Rank(CardRank::Five, CardSuit::Hearts, -2), Rank(CardRank::Six, CardSuit::Hearts, 0), Rank(CardRank::Seven, CardSuit::Hearts, 2)},
                rack);
            level->SetName("S" + std::to_string(i));
            level->SetStarThresholds({200, 300, 1000});
            // Levels are added in number order, which lets the tests ask for them by number from 1
            // to 10.
            db->AddLevel(level);
        }
        return db;
    }
    // The asset root is found before ReloadConfig, so that the configuration is looked for among
    // the packaged assets. The campaign is fetched after the handler's reset, then given its
    // window, initialised and activated in that order.
    void SetUp() override {
        RegisterCampaigns();
        SessionFixture::SetUp();
        Engine::AssetRoot::Reset();
        ASSERT_TRUE(Engine::AssetRoot::FindDefault());
        SessionPopups::PlayAnimations();
        LevelCompleteRackupView::ResetForTests();
        GameplayCampaignHandler::ResetForTests();
        HelpingHandCampaign::ReloadConfig();
        helping = GameplayCampaignHandler::FetchCampaignOfType<HelpingHandCampaign>();
        // One window from 2000 for the next sixty years.
        helping->ApplyRemoteConfig(R"({"MinLevelRequirement":1,"ActivationDate":"2000-01-01","ActivationTime":"00:00:00","Duration":2000000000,"Interval":0})");
        helping->Initialise();
        ASSERT_TRUE(GameplayCampaignHandler::CampaignActivationAvailable<HelpingHandCampaign>());
        helping->Activate();
        // Without this the campaign would not be applicable even when active, and the quit
        // confirmation would have no tier to show.
        helping->SetIntroduced(true);
    }
    void TearDown() override {
        // Done while the campaign is still at hand, before the handler is reset, so this test's
        // subscriptions don't carry over into the next one.
        helping->RemoveSubscriptions();
        GameplayCampaignHandler::ResetForTests();
        LevelCompleteRackupView::ResetForTests();
        SessionFixture::TearDown();
    }
    // Starts a level without passing through the hub or the set-up. It returns once the session is
    // ready, by which time the help cards have been dealt and the first card drawn. A failed
    // assertion leaves this helper but not the test that called it.
    void StartLevel(int number, Services::GameSessionContext context = Services::GameSessionContext::main) {
        auto level = Data::LevelProvider::FetchLevelByNumber(number);
        ASSERT_TRUE(level);
        auto contents = std::make_shared<Game::GameModeContents>(level, context);
        contents->LevelNumber = number;
        Game::GameSessionHandler::TransitionToGame<Game::DefaultTransitionHandler>(level->LevelType(), contents);
        ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 2400));
    }
    void LeaveLevel() {
        // Does nothing when no game is running. The steps after it let the unloading play out
        // before another level is started.
        if (auto* game = Game()) Game::GameSessionHandler::Instance()->UnloadGame(*game);
        Step(3);
    }
    // Wins main level `number` through the pause's debug win and steps until the rack-up takes its tap.
    void WinToRackup(int number) {
        // The saved index counts from 0, so level 2 is stored as 1. It has to be set before the
        // hub starts the level, as no number is passed along.
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(number - 1);
        StartLevelFromHub();
        ASSERT_TRUE(StepUntilIdle());
        Game()->OnGameViewWantsPause();
        ASSERT_TRUE(SessionPopups::Tap<UI::PauseView>("DebugWinButton"));
        ASSERT_TRUE(StepUntil([] {
            auto* rackup = SessionPopups::Open<LevelCompleteRackupView>();
            return rackup && rackup->RackupAvailable();
        }, 3000));
    }
    // Needs an open rack-up, as the pointer is used unchecked. Call it after WinToRackup has
    // succeeded.
    static void Collect() { TapControl(SessionPopups::Open<LevelCompleteRackupView>()->Owner(), [] { Step(); }); }
    // Needs a running game. The cards are what is left after the opening draw, so a level with two
    // cards and no help gives one.
    static std::vector<Game::CardEntity*> RackCards() { return Table()->Rack()->Cards(); }


    // {streak before the win, renderers shown locked, renderer unlocking}
    void ExpectPopup(int before, std::array<bool, 3> locked, int unlocking) {
        ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::HelpingHandProgressionView>() != nullptr; }, 600));
        auto* view = SessionPopups::Open<UI::HelpingHandProgressionView>();
        // The streak is already raised and saved when the popup opens, so closing the game at this
        // point would not lose the win.
        EXPECT_EQ(helping->WinStreak(), before + 1);
        EXPECT_EQ(Engine::Prefs::GetInt(HelpingHandCampaign::SAVE_ID_WIN_STREAK), before + 1);
        for (int i = 0; i < 3; ++i) {
            auto* renderer = view->TierRenderer(i);
            auto* animator = renderer->Owner().GetComponent<Engine::Animator>();
            // Compares two truth values, so the check fails both when the expected renderer is not
            // unlocking and when another one is.
            EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("Unlock"), i == unlocking) << "renderer " << i;
            // The unlocking tier shows both looks while it plays; the others one.
            if (i != unlocking) EXPECT_EQ(renderer->Locked(), locked[static_cast<size_t>(i)]) << "renderer " << i;
        }
        // The rack-up waits for the popup.
        Step(30);
        // Still open after 30 steps with the popup on top. It closes once the popup's button has
        // been tapped.
        ASSERT_NE(SessionPopups::Open<LevelCompleteRackupView>(), nullptr);
        ASSERT_TRUE(SessionPopups::Tap<UI::HelpingHandProgressionView>("ContinueButton"));
        ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<LevelCompleteRackupView>() == nullptr; }, 600));
    }

    HelpingHandCampaign* helping = nullptr;
};

TEST_F(HelpingHandSessionTest, EachTierOfTheStreakAddsItsCardToTheRackBeforePlay) {
    const struct {
        int level, streak, rackBefore;
        int wildMin, wildMax;  // -1: no wild card
    } cases[] = {
        {1, 0, 2, -1, -1},
        {1, 1, 2, -1, -1},
        {1, 2, 2, -1, -1},
        // The wild card goes strictly inside the rack (from the second slot to the one before last); with
        // two cards there is one such place. Play then begins by drawing the first card.
        {1, 3, 2, 0, 0},
        {2, 3, 10, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("streak " + std::to_string(c.streak) + ", rack of " + std::to_string(c.rackBefore));
        // Set before the level starts, because the cards are dealt during the start.
        helping->SetWinStreak(c.streak);
        StartLevel(c.level);
        const auto rack = RackCards();
        // Streaks of 1 and 2 add as many rank cards, and a streak of 3 adds two rank cards and a
        // wild card. Level 1 at streak 3 thus has 2 + 3 cards, less the one drawn, which leaves 4.
        const int added = std::min(c.streak, 2) + (c.streak == 3 ? 1 : 0);
        ASSERT_EQ(static_cast<int>(rack.size()), c.rackBefore + added - 1);
        int wild = -1;
        for (int i = 0; i < static_cast<int>(rack.size()); ++i)
            if (dynamic_cast<Game::WildCard*>(rack[static_cast<size_t>(i)])) wild = i;
        if (c.wildMin < 0) {
            EXPECT_EQ(wild, -1);
        } else {
            // Indices here are one lower than where the wild card was put in, because the first
            // card is gone. In the rack of 10 it goes in at 1 to 8 and is found at 0 to 7.
            EXPECT_GE(wild, c.wildMin);
            EXPECT_LE(wild, c.wildMax);
        }
        // The rank cards land after the level's own cards, each with a random face to come.
        for (int i = static_cast<int>(rack.size()) - std::min(c.streak, 2); i < static_cast<int>(rack.size()); ++i) {
            // Covers the last one or two slots: with 4 cards at streak 3 these are 2 and 3. At
            // streak 0 the loop does not run.
            auto* card = rack[static_cast<size_t>(i)];
            EXPECT_NE(dynamic_cast<Game::RankCard*>(card), nullptr);
            EXPECT_NE(card->Behaviours().OfType<Game::Card::RandomBehaviour>(), nullptr);
        }
        // The table is lit again and nothing of the help is left over.
        EXPECT_EQ(Engine::SceneManager::FindComponent<Data::Campaign::HelpingHandPayoutRoutine>(true), nullptr);
        EXPECT_EQ(Data::Campaign::HelpingHandRankCardPayoutRoutine::CardsInFlight(), 0);
        // Ends the session so that the next case starts from a fresh rack.
        LeaveLevel();
    }
}

TEST_F(HelpingHandSessionTest, TheLevelEventsCarryTheStreakAsTheHelpingHandTier) {
    helping->SetWinStreak(2);
    StartLevel(1);
    const Engine::AnalyticsRecord* started = nullptr;
    // There is no break, so the latest matching record is kept if several levels have been
    // started.
    for (const auto& record : Engine::AnalyticsStandIn::Instance().Recent())
        if (record.name == "level_started") started = &record;
    ASSERT_NE(started, nullptr);
    ASSERT_NE(started->Find("helping_hand_tier"), nullptr);
    EXPECT_EQ(started->Find("helping_hand_tier")->integer, 2);
}

TEST_F(HelpingHandSessionTest, TheFirstCountedWinUnlocksTierOneOnItsPopup) {
    WinToRackup(2);
    // Assertions in a helper return from the helper alone. Stopping here keeps Collect from using
    // a rack-up that did not open.
    if (HasFatalFailure()) return;
    Collect();
    ExpectPopup(0, {true, true, true}, 0);
}

// With the level climb running too: the climb's widget plays its level first, then makes way for the
// helping hand's popup.
TEST_F(HelpingHandSessionTest, TheClimbWidgetClimbsThenMakesWayForThePopup) {
    auto* climb = GameplayCampaignHandler::FetchCampaignOfType<Data::Campaign::LevelClimbCampaign>();
    climb->ApplyRemoteConfig(R"({"MinLevelRequirement":1,"ActivationDate":"2000-01-01","ActivationTime":"00:00:00","Duration":2000000000,"Interval":0})");
    climb->Initialise();
    climb->Activate();
    WinToRackup(2);
    if (HasFatalFailure()) return;
    // Fetched before the tap and looked up with inactive objects included, as the widget is hidden
    // later but still has to be read.
    auto* widget = SessionPopups::Open<LevelCompleteRackupView>()->Owner().GetComponentInChildren<UI::LevelClimbProgressWidget>(true);
    ASSERT_NE(widget, nullptr);
    Collect();
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::HelpingHandProgressionView>() != nullptr; }, 600));
    EXPECT_EQ(climb->LevelProgression(), 1);
    // One win on the way to the first chest at level 2. The widget keeps its text even though it
    // is hidden by now.
    EXPECT_EQ(widget->Text(), "1/2");
    EXPECT_FALSE(widget->Owner().ActiveInHierarchy());
    // The fixture's TearDown does this for the helping hand alone, so the climb has to be released
    // here.
    climb->RemoveSubscriptions();
}

TEST_F(HelpingHandSessionTest, TheWinToTheTopShowsTheLowerTiersOpenAndUnlocksTheThird) {
    helping->SetWinStreak(2);
    WinToRackup(2);
    if (HasFatalFailure()) return;
    Collect();
    // Renderers count from 0, so index 2 is the third tier. Its entry in the locked list is not
    // read, because the unlocking renderer is left out of that check.
    ExpectPopup(2, {false, false, true}, 2);
}

TEST_F(HelpingHandSessionTest, AtTheTopAWinShowsNothingAndTheStreakStays) {
    helping->SetWinStreak(3);
    WinToRackup(2);
    if (HasFatalFailure()) return;
    Collect();
    // The rack-up waits for a popup when there is one, so its closing without a further tap
    // already shows that none was raised.
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<LevelCompleteRackupView>() == nullptr; }, 600));
    EXPECT_EQ(Engine::SceneManager::FindComponent<UI::HelpingHandProgressionView>(true), nullptr);
    EXPECT_EQ(helping->WinStreak(), 3);
}

TEST_F(HelpingHandSessionTest, QuittingOnAStreakShowsTheTierAtStakeAndResetsIt) {
    helping->SetWinStreak(2);
    helping->Save();
    StartLevelFromHub();
    ASSERT_TRUE(StepUntilIdle());
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::PauseQuit());
    auto* confirmation = SessionPopups::Open<UI::GameQuitConfirmationView>();
    ASSERT_NE(confirmation, nullptr);
    ASSERT_TRUE(confirmation->PopupApplicable());
    ASSERT_TRUE(SessionPopups::Confirm());  // on to the second stage, which shows the widget
    Step(2);
    // Searches active objects alone, so the widget is found just when the second stage really
    // shows it.
    auto* widget = confirmation->Owner().GetComponentInChildren<UI::HelpingHandQuitConfirmationProgressLossWidget>(false);
    ASSERT_NE(widget, nullptr);
    // Tier cards are numbered from 1 here, while the cards of the set-up widget count from 0.
    for (int tier = 1; tier <= 3; ++tier) EXPECT_EQ(widget->TierCard(tier)->Owner().ActiveSelf(), tier == 2) << "tier " << tier;
    ASSERT_TRUE(SessionPopups::Confirm());
    ASSERT_TRUE(StepUntil([&] { return helping->WinStreak() == 0; }, 600));
    // The default of -1 tells a saved 0 apart from a missing key: quitting resets the streak but
    // does not erase it.
    EXPECT_EQ(Engine::Prefs::GetInt(HelpingHandCampaign::SAVE_ID_WIN_STREAK, -1), 0);
}

TEST_F(HelpingHandSessionTest, WithoutAStreakTheQuitAsksNothingMoreAndTheSetupShowsNoTier) {
    Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
    ASSERT_TRUE(Find("Hub")->Press("Play"));
    ASSERT_TRUE(StepUntilSetup());
    auto* widget = SetupView()->Owner().GetComponentInChildren<UI::HelpingHandProgressWidget>(true);
    ASSERT_NE(widget, nullptr);
    // With a streak of 0 the widget is present and shows its remaining time, but none of its three
    // cards.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(widget->Card(i)->Owner().ActiveSelf());
    EXPECT_EQ(widget->RemainingLabel()->Text(), TimeFormatter::EventDurationTimeString(helping->TimeRemaining()));
    ASSERT_TRUE(PressSetup("Play"));
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::PauseQuit());
    auto* confirmation = SessionPopups::Open<UI::GameQuitConfirmationView>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_FALSE(confirmation->PopupApplicable());
}

// The campaign's widget comes from its registered template through the view manager: the set-up accepts it
// as one of its band's widgets; the game screen's score layer it does not accept, and nothing is added.
TEST_F(HelpingHandSessionTest, TheSetupTakesTheCampaignWidgetIntoItsBandAndRefusesTheGameScreensLayer) {
    Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
    ASSERT_TRUE(Find("Hub")->Press("Play"));
    ASSERT_TRUE(StepUntilSetup());
    UI::LevelSetupView* setup = SetupView();
    auto* widget = setup->Owner().GetComponentInChildren<UI::HelpingHandProgressWidget>(true);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->ParentView(), setup);
    EXPECT_EQ(widget->WidgetModel().Campaign, helping);
    ASSERT_NE(setup->m_WidgetArea.Get(), nullptr);
    EXPECT_EQ(widget->Owner().Parent(), &setup->m_WidgetArea->Owner());
    // Taken before the refused request, so the comparison below would notice a widget that was
    // placed in spite of the null result.
    const int placed = setup->m_WidgetArea->WidgetCount();
    Engine::Log::ClearCaptured();
    EXPECT_EQ(UI::UIViewController::CreateWidget<UI::StreakTournamentScoringRenderingWidget>(*setup, UI::StreakTournamentScoringWidgetModel{}),
              nullptr);
    EXPECT_TRUE(Engine::Log::Contains("doesn't implement the expected IUIViewWidgetReciever<StreakTournamentScoringRenderingWidget> interface"));
    EXPECT_EQ(setup->m_WidgetArea->WidgetCount(), placed);
    EXPECT_EQ(setup->Owner().GetComponentInChildren<UI::StreakTournamentScoringRenderingWidget>(true), nullptr);
}

TEST_F(HelpingHandSessionTest, ATreasureHuntLevelNeitherGetsHelpNorResetsTheStreak) {
    helping->SetWinStreak(2);
    StartLevel(1, Services::GameSessionContext::treasure_hunt);
    // In a main level a streak of 2 would leave three cards here: two of the level's own plus two,
    // less the one drawn.
    EXPECT_EQ(RackCards().size(), 1u);  // the level's two, one of them drawn
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::PauseQuit());
    auto* confirmation = SessionPopups::Open<UI::GameQuitConfirmationView>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_FALSE(confirmation->PopupApplicable());
    // One confirmation is enough, since there is no second stage without something at stake.
    ASSERT_TRUE(SessionPopups::Confirm());
    // There is no event to wait for when nothing should happen, so a fixed stretch of steps gives
    // a wrong reset time to show up.
    Step(120);
    EXPECT_EQ(helping->WinStreak(), 2);
}

TEST_F(HelpingHandSessionTest, AfterTheWindowHasPassedNothingHelpsCountsOrResets) {
    helping->SetWinStreak(2);
    Engine::Clock::SetFixed(Engine::Clock::Now().unixSeconds + 60.0 * 365 * 86400, 0);
    // The jump of 60 × 365 days is about 1.89 billion seconds, a little less than the window's 2
    // billion. It gets past the end because the clock already stands years after the window's
    // start, and this assertion makes sure of it.
    ASSERT_TRUE(helping->Ended());
    StartLevel(1);
    EXPECT_EQ(RackCards().size(), 1u);  // the level's two, one of them drawn
    // Leaving the level is part of the test: with the window over, it must not cost the streak,
    // just as the win that follows must not raise it.
    LeaveLevel();
    WinToRackup(2);
    if (HasFatalFailure()) return;
    Collect();
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<LevelCompleteRackupView>() == nullptr; }, 600));
    EXPECT_EQ(Engine::SceneManager::FindComponent<UI::HelpingHandProgressionView>(true), nullptr);
    EXPECT_EQ(helping->WinStreak(), 2);
}

} // namespace
} // namespace Velmora::Tests
