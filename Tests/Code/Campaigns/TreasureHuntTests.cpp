// The treasure hunt through the real program's wiring: the campaign on the packaged hunt databases, its hub
// button and introduction, the map, its levels through their transition handler, and the chest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Code/App/CampaignSetup.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/TreasureHunt/TreasureHuntCampaign.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntCampaignButton.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntCompleteView.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntIntroductionView.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntView.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Game/GameMode/Transitions/TreasureHuntTransitionHandler.h"
#include "Code/UI/Views/Chest/ChestOpenView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/PauseView.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"
#include "Tests/Support/SessionSceneWithHub.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Tests {
namespace {

using Data::Campaign::GameplayCampaignHandler;
using Data::Campaign::TreasureHuntCampaign;
using Engine::Prefs;
using UI::TreasureHuntView;

// A window from the day before the fixture's clock (2026-03-10 12:00) for three days, open to every level.
constexpr const char* OPEN_WINDOW =
    R"({"MinLevelRequirement":1,"ActivationDate":"2026-03-09","ActivationTime":"10:00:00","Duration":259200,"Interval":86400})";

// Runs the hunt in a scene that has both the hub and the level session, because the tests move
// between map, level and hub. The hunt's saved index counts won levels from 0: at index 3 the
// first three stones are won and the fourth is current. Helpers that use ASSERT end only
// themselves when one fails, so the test that called them carries on.
class TreasureHuntTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        BuildSessionSceneWithHub(RegisterCampaigns);
        // A plain object to run coroutines on. Loading must work with neither hub nor map open, so
        // it cannot borrow one of those.
        host = Engine::SceneObject::Create("host")->AddComponent<Host>();
        GameplayCampaignHandler::ResetForTests();
        hunt = GameplayCampaignHandler::FetchCampaignOfType<TreasureHuntCampaign>();
        hunt->ApplyRemoteConfig(OPEN_WINDOW);
        // The window is applied before Initialise, and both after the handler's reset, so nothing
        // from an earlier test decides whether the hunt may start.
        hunt->Initialise();
        Step();
    }
    void TearDown() override {
        GameplayCampaignHandler::ResetForTests();
        // Some tests point the asset root at a temporary folder. Without this reset the following
        // tests would look for their assets in a folder that is gone.
        Engine::AssetRoot::Reset();
        SessionFixture::TearDown();
    }

    // An active, introduced hunt at `index`.
    void Hunting(int index) {
        ASSERT_TRUE(GameplayCampaignHandler::CampaignActivationAvailable<TreasureHuntCampaign>()); // computes the window
        GameplayCampaignHandler::ActivateCampaign<TreasureHuntCampaign>();
        ASSERT_TRUE(hunt->Active());
        hunt->SetIntroduced(true);
        // Set last, since an activation starts the hunt at index 0.
        hunt->SetLevelIndex(index);
    }
    // Restarts the hunt's saved state as a new process would load it.
    void Reload() {
        auto load = host->StartCoroutine(hunt->Load(nullptr));
        Step(3);
        ASSERT_FALSE(load.Failed());
    }
    static TreasureHuntView* Map() { return SessionPopups::Open<TreasureHuntView>(); }
    bool StepUntilMap(int frames = 900) { return StepUntil([] { return Map() != nullptr; }, frames); }
    static UI::HubView* Hub() { return Engine::SceneManager::FindComponent<UI::HubView>(false); }
    // Counts the open set-ups. The retry set-up is a kind of level set-up and would be counted as
    // well, so it is filtered out by its type, as are views already closing. Tests compare the
    // count with 0 or 1 to catch a set-up that opens unasked or twice.
    static int SetupViews() {
        int open = 0;
        for (auto* v : Engine::SceneManager::FindComponents<UI::LevelSetupView>(false))
            if (!dynamic_cast<UI::LevelRetrySetupView*>(v) && !v->Closing()) ++open;
        return open;
    }
    static int Coins() { return Data::BalanceData::GetBalance(Data::BalanceType::Coins); }
    // From the open map's set-up: plays the level and wins it through the pause's win button, then
    // collects the end-of-level screens.
    void PlayAndWinFromSetup() {
        // The caller must have pressed the level button already, or the map must be about to offer
        // the level itself; this only waits for the set-up.
        ASSERT_TRUE(StepUntilSetup());
        ASSERT_TRUE(PressSetup("Play"));
        ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 900));
        Game()->OnGameViewWantsPause();
        ASSERT_TRUE(SessionPopups::Tap<UI::PauseView>("DebugWinButton"));
        ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 600));
        // The way back to the map goes on only once these screens are collected, so without this a
        // caller would wait for the map in vain.
        ASSERT_TRUE(SessionPopups::CollectRackup());
    }

    Host* host = nullptr;
    TreasureHuntCampaign* hunt = nullptr;
};

TEST_F(TreasureHuntTest, ActivationsDrawEitherPackagedDatabaseAndARestartFindsTheSavedOneByName) {
    ASSERT_EQ(TreasureHuntCampaign::LoadDatabases().size(), 2u);
    std::set<std::string> drawn;
    // Stops as soon as both databases have been drawn. If each is equally likely, 24 draws miss
    // one of them about once in 8 million runs, so the limit is there to end the loop and not to
    // decide the result.
    for (int i = 0; i < 24 && drawn.size() < 2; ++i) {
        GameplayCampaignHandler::ActivateCampaign<TreasureHuntCampaign>();
        ASSERT_TRUE(hunt->LevelDatabase());
        drawn.insert(hunt->LevelDatabase()->Name());
        EXPECT_EQ(Prefs::GetString(TreasureHuntCampaign::SAVE_ID_DATABASE_NAME), hunt->LevelDatabase()->Name());
        EXPECT_EQ(hunt->LevelIndex(), 0);
        // Each round ends the hunt, so the next activation draws afresh and does not continue with
        // the database it has.
        hunt->Deactivate();
        // Deactivation erases the hunt's own keys and resets it.
        EXPECT_FALSE(Prefs::HasKey(TreasureHuntCampaign::SAVE_ID_DATABASE_NAME));
        EXPECT_FALSE(Prefs::HasKey(TreasureHuntCampaign::SAVE_ID_LEVEL_INDEX));
        EXPECT_FALSE(Prefs::HasKey(TreasureHuntCampaign::SAVE_ID_CLAIMED_STATE));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"TreasureHunt", "TreasureHunt (Lagoon)"}));

    Hunting(4);
    // Copied before the reset, since the database it comes from may not outlive it.
    const std::string name = hunt->LevelDatabase()->Name();
    GameplayCampaignHandler::ResetForTests(); // the process ends; the store keeps the hunt
    Prefs::SetString(hunt->SAVE_ID_ACTIVE_STATE(), "True");
    // The store is written out by hand, so the reload starts from known values: an active hunt at
    // index 4 with the drawn database's name.
    Prefs::SetInt(TreasureHuntCampaign::SAVE_ID_LEVEL_INDEX, 4);
    Prefs::SetString(TreasureHuntCampaign::SAVE_ID_DATABASE_NAME, name);
    Reload();
    ASSERT_TRUE(hunt->LevelDatabase());
    EXPECT_EQ(hunt->LevelDatabase()->Name(), name);
    EXPECT_EQ(hunt->LevelIndex(), 4);
}

// The stored name fits neither packaged database. The hunt logs this, takes one at random and
// keeps the saved index, so the player loses no progress.
TEST_F(TreasureHuntTest, ASavedNameThatMatchesNoDatabaseContinuesOnAPackagedOne) {
    Prefs::SetString(hunt->SAVE_ID_ACTIVE_STATE(), "True");
    Prefs::SetInt(TreasureHuntCampaign::SAVE_ID_LEVEL_INDEX, 2);
    Prefs::SetString(TreasureHuntCampaign::SAVE_ID_DATABASE_NAME, "Sunken Ship");
    Reload();
    EXPECT_TRUE(Engine::Log::Contains("[TreasureHuntCampaign] failed to load saved database named Sunken Ship, assigning random"));
    ASSERT_TRUE(hunt->LevelDatabase());
    EXPECT_EQ(hunt->LevelIndex(), 2);
}

TEST_F(TreasureHuntTest, ABrokenDatabaseFileIsLeftOutAndAMissingSavedNameFallsBackToTheOnlyGoodOne) {
    Testing::TempFolder assets;
    const auto folder = assets.Path() / "LevelDatabases" / "TreasureHunt";
    std::filesystem::create_directories(folder);
    auto only = std::make_shared<Velmora::LevelDatabase>("Only");
    // The level is taken from the main levels while the normal asset root is still set. Once the
    // root moves to the temporary folder, only the files written here can be found.
    only->AddLevel(Data::LevelProvider::FetchMainLevelByIndex(0));
    {
        // The streams live in a block of their own, so both files are flushed and closed before
        // anything reads the folder.
        std::ofstream good(folder / "Only.json");
        good << Data::LevelDatabaseSerializer::Write(*only).dump();
        std::ofstream broken(folder / "Broken.json");
        // The JSON breaks off in the middle of the list and cannot be parsed. The loader must
        // leave this file out without giving up on the good one next to it.
        broken << R"({"type": "LevelDatabase", "Levels": [)";
    }
    ASSERT_TRUE(Engine::AssetRoot::SetRoot(assets.Path().string()));
    ASSERT_EQ(TreasureHuntCampaign::LoadDatabases().size(), 1u);
    Prefs::SetString(hunt->SAVE_ID_ACTIVE_STATE(), "True");
    Prefs::SetString(TreasureHuntCampaign::SAVE_ID_DATABASE_NAME, "Gone");
    Reload();
    ASSERT_TRUE(hunt->LevelDatabase());
    // The saved name is gone and the choice is random, but with one database left the outcome is
    // certain.
    EXPECT_EQ(hunt->LevelDatabase()->Name(), "Only");
}

TEST_F(TreasureHuntTest, WithoutPackagedDatabasesTheHuntNeverStartsAndASavedOneStartsNoLevel) {
    Testing::TempFolder empty;
    ASSERT_TRUE(Engine::AssetRoot::SetRoot(empty.Path().string()));
    // Activation is asked for directly, yet the hunt stays inactive, logs the error and saves no
    // name, because there is nothing to draw from.
    GameplayCampaignHandler::ActivateCampaign<TreasureHuntCampaign>();
    EXPECT_FALSE(hunt->Active());
    EXPECT_TRUE(Engine::Log::Contains(TreasureHuntCampaign::NO_DATABASE_ERROR));
    EXPECT_FALSE(Prefs::HasKey(TreasureHuntCampaign::SAVE_ID_DATABASE_NAME));

    // A hunt saved while its database was there: the lookup finds nothing to draw from, and the map's
    // level button opens nothing.
    Prefs::SetString(hunt->SAVE_ID_ACTIVE_STATE(), "True");
    Prefs::SetString(hunt->SAVE_ID_INTRODUCED_STATE(), "True");
    Prefs::SetString(TreasureHuntCampaign::SAVE_ID_DATABASE_NAME, "TreasureHunt");
    Reload();
    EXPECT_TRUE(hunt->Active());
    EXPECT_FALSE(hunt->LevelDatabase());
    // The packaged assets come back before the map opens. The hunt still has no database, as it
    // was looked up during the load.
    Engine::AssetRoot::Reset();
    TreasureHuntView* map = TreasureHuntView::Open(nullptr);
    ASSERT_NE(map, nullptr);
    map->UIEvent_OnLevelButtonClicked();
    Step(5);
    EXPECT_EQ(SetupViews(), 0);
    EXPECT_EQ(Prefs::GetString(TreasureHuntCampaign::SAVE_ID_DATABASE_NAME), "TreasureHunt"); // nothing saved is lost
}

// The index follows the number of the level won and does not count wins: going from level 1 to
// level 9 moves it from 1 to 9 at once.
TEST_F(TreasureHuntTest, AWonLevelNumberMovesTheIndexOnAndTheTenthCompletesTheHunt) {
    Hunting(0);
    struct Case {
        int wonNumber, index, levelIndex, levelNumber;
        bool completed;
    };
    // The stored index stops at 10, so a win of number 12 is saved as 10. LevelIndex stops at 9 so
    // that it still names one of the ten levels, while LevelNumber is the stored index plus one
    // and reaches 11 when the hunt is complete.
    for (const Case& c : {Case{1, 1, 1, 2, false}, Case{9, 9, 9, 10, false}, Case{10, 10, 9, 11, true}, Case{12, 10, 9, 11, true}}) {
        SCOPED_TRACE(c.wonNumber);
        // Built without a level, since the handler needs only the number and the hunt's context
        // here.
        Game::GameModeContents won(nullptr, Services::GameSessionContext::treasure_hunt);
        won.LevelNumber = c.wonNumber;
        hunt->OnLevelCompleted(won);
        EXPECT_EQ(Prefs::GetInt(TreasureHuntCampaign::SAVE_ID_LEVEL_INDEX), c.index);
        EXPECT_EQ(hunt->LevelIndex(), c.levelIndex);
        EXPECT_EQ(hunt->LevelNumber(), c.levelNumber);
        EXPECT_EQ(hunt->ProgressionCompleted(), c.completed);
    }
}

TEST_F(TreasureHuntTest, TheMapShowsWonAvailableAndLockedStonesWithThePointerAtTheCurrentOne) {
    // Index 3 makes stones 0 to 2 won, stone 3 current and the rest locked. The current one is
    // available but not completed, hence i < 3 in one check below and i <= 3 in the other.
    Hunting(3);
    TreasureHuntView* map = TreasureHuntView::Open(nullptr);
    ASSERT_TRUE(SessionPopups::WaitUntilReady<TreasureHuntView>());
    ASSERT_EQ(map->LevelButtons().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        UI::TreasureHuntViewLevelButton* button = map->LevelButton(i);
        EXPECT_EQ(button->Level(), i + 1);
        EXPECT_EQ(button->Completed(), i < 3);
        EXPECT_EQ(button->Available(), i <= 3);
        EXPECT_FLOAT_EQ(button->m_LevelLabel.Get()->GetColor().a, i <= 3 ? 1.0f : 0.5f);
    }
    UI::TreasureHuntViewProgressIndicator* pointer = map->Indicator();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->Target(), map->LevelButton(3));
    const auto beside = map->LevelButton(3)->GetTransform().Position();
    EXPECT_NEAR(pointer->GetTransform().Position().x, beside.x + 0.5f * pointer->WorldUnit(), 1.0f);
    EXPECT_NE(map->DurationLabel()->Text(), "");

    // Only the current stone reacts to a tap: a won one and a locked one open nothing.
    TapControl(map->LevelButton(1)->Owner(), [] { Step(); });
    // Goes through a simulated tap, so it also tests whether the stone takes input, which calling
    // the handler directly would not.
    TapControl(map->LevelButton(6)->Owner(), [] { Step(); });
    Step(3);
    EXPECT_EQ(SetupViews(), 0);
    TapControl(map->LevelButton(3)->Owner(), [] { Step(); });
    ASSERT_TRUE(StepUntilSetup());
    // Stones are indexed from 0 and levels named from 1, so stone 3 offers Level 4.
    EXPECT_EQ(SetupView()->m_HeaderLabel.Get()->Text(), "Level 4");
    // A second press while the set-up is open is ignored.
    map->UIEvent_OnLevelButtonClicked();
    Step(3);
    EXPECT_EQ(SetupViews(), 1);
}

TEST_F(TreasureHuntTest, AWinReturnsToTheMapWhichTicksTheStoneHopsThePointerAndOffersTheNextLevelByItself) {
    Hunting(3);
    TreasureHuntView::Open(nullptr);
    ASSERT_TRUE(SessionPopups::WaitUntilReady<TreasureHuntView>());
    Map()->UIEvent_OnLevelButtonClicked();
    PlayAndWinFromSetup();
    EXPECT_EQ(hunt->LevelIndex(), 4);
    // A win in the hunt must leave the main levels alone.
    EXPECT_EQ(Data::DataSource::OfType<Data::ProgressionData>().MainLevelIndex(), 0);
    ASSERT_TRUE(StepUntilMap());
    TreasureHuntView* map = Map();
    // The level leads straight back to the map, with no hub opened on the way.
    EXPECT_EQ(Hub(), nullptr);
    // The map is in at once; the progression starts from the won stone, which it ticks, and the pointer
    // waits beside it before hopping on.
    EXPECT_EQ(map->Indicator()->Target(), map->LevelButton(3));
    EXPECT_TRUE(map->LevelButton(3)->Completed());
    EXPECT_FALSE(map->LevelButton(4)->Completed());
    ASSERT_TRUE(StepUntil([&] { return map->Indicator()->Target() == map->LevelButton(4); }, 300));
    EXPECT_TRUE(map->LevelButton(4)->Available());
    EXPECT_EQ(SetupViews(), 0);
    // At 60 frames a second the 0.7 s expected before the set-up come to 42 frames, with 3 either
    // way for rounding. Counting starts once the pointer has its new target, and the limit of 120
    // ends the wait if nothing opens.
    int frames = 0;
    while (SetupViews() == 0 && frames < 120) {
        Step();
        ++frames;
    }
    // 0.2 s of completion delay and 0.5 s more: the next level's set-up, by itself.
    EXPECT_NEAR(frames, 42, 3);
    ASSERT_EQ(SetupViews(), 1);
    EXPECT_EQ(SetupView()->m_HeaderLabel.Get()->Text(), "Level 5");
}

// The first hunt is finished by really winning its tenth level, the second by setting the index to
// 10. Both must pay 2500 once, which shows that the claim made in the first hunt does not carry
// over to the second.
TEST_F(TreasureHuntTest, TheTenthWinOpensTheChestWhichPaysOnceInEachOfTwoHuntsOfOneProcess) {
    Hunting(9);
    TreasureHuntView::Open(nullptr);
    ASSERT_TRUE(SessionPopups::WaitUntilReady<TreasureHuntView>());
    Map()->UIEvent_OnLevelButtonClicked();
    PlayAndWinFromSetup();
    ASSERT_TRUE(hunt->ProgressionCompleted());
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::TreasureHuntCompleteView>() != nullptr; }, 900));
    // Well beyond the 42 frames after which the map would offer a next level, so one opened by
    // mistake would be seen.
    Step(120);
    EXPECT_EQ(SetupViews(), 0); // no progression after the last level
    EXPECT_TRUE(Map()->LevelButton(9)->Completed());

    for (int huntNumber = 1; huntNumber <= 2; ++huntNumber) {
        SCOPED_TRACE(huntNumber);
        if (huntNumber == 2) {
            // The next hunt, in the same process.
            hunt->Deactivate();
            // A fresh activation at index 10 is already complete, so the map shows the chest as
            // soon as it opens.
            Hunting(10);
            TreasureHuntView::Open(nullptr);
            ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::TreasureHuntCompleteView>() != nullptr; }, 120));
        }
        // Read anew for each hunt, just before the claim, so the first hunt's payout does not
        // count towards the second.
        const int before = Coins();
        ASSERT_TRUE(SessionPopups::WaitUntilReady<UI::TreasureHuntCompleteView>());
        auto* complete = SessionPopups::Open<UI::TreasureHuntCompleteView>();
        complete->UIEvent_OnClaimButtonPress();
        // The second press comes in the same frame, before the view has had time to close, so only
        // the claimed mark can stop it from paying.
        complete->UIEvent_OnClaimButtonPress();
        EXPECT_EQ(Coins(), before + 2500);
        EXPECT_EQ(Prefs::GetString(TreasureHuntCampaign::SAVE_ID_CLAIMED_STATE), "True");
        ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::ChestOpenView>() != nullptr; }, 60));
        EXPECT_FALSE(SessionPopups::Open<UI::ChestOpenView>()->ViewModel().Contents.empty());
        ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::TreasureHuntCompleteView>() == nullptr; }, 120));
        EXPECT_TRUE(hunt->ChestClaimed());

        // The map again: the chest is claimed, so no popup and no second payout.
        SessionPopups::Open<UI::ChestOpenView>()->CloseImmediate();
        Map()->CloseImmediate();
        Step(2);
        TreasureHuntView::Open(nullptr);
        Step(30);
        EXPECT_EQ(SessionPopups::Open<UI::TreasureHuntCompleteView>(), nullptr);
        EXPECT_EQ(Coins(), before + 2500);
        // Closed before the next round, which opens a map of its own.
        Map()->CloseImmediate();
        Step(2);
    }
}

TEST_F(TreasureHuntTest, AQuitAfterARetryThatCarriedResultsOffersTheLevelOnce) {
    // Starts the third level directly through the transition handler, with one earlier attempt and
    // its results attached, the state that a retry leaves behind. Index 2 and level number 3 name
    // the same level.
    Hunting(2);
    auto contents = std::make_shared<Game::GameModeContents>(hunt->LevelDatabase()->FetchLevelByIndex(2),
                                                             Services::GameSessionContext::treasure_hunt);
    contents->LevelNumber = 3;
    contents->Retry.Attempts = 1;
    contents->Retry.Results = std::make_shared<Game::GameResults>();
    Game::GameSessionHandler::TransitionToGame<Game::TreasureHuntTransitionHandler>(contents->Level->LevelType(), contents);
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 900));
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::PauseQuit());
    ASSERT_TRUE(SessionPopups::Confirm());
    ASSERT_TRUE(StepUntilMap());
    // Both the map's own progression and the quit's start press the level button: one set-up opens.
    ASSERT_TRUE(StepUntilSetup(300));
    // Keeps stepping after the first set-up has opened, so that a second one would have time to
    // appear.
    Step(120);
    EXPECT_EQ(SetupViews(), 1);
    EXPECT_EQ(SetupView()->m_HeaderLabel.Get()->Text(), "Level 3");
}

// Opening the hub activates the hunt and introduces it, and accepting the introduction brings out
// the button. Closing the map must then leave one hub in both situations: the one beneath it if
// there is one, or a new one if not.
TEST_F(TreasureHuntTest, TheHubIntroducesTheHuntAndItsButtonOpensTheMapWhoseCloseKeepsOrOpensTheHub) {
    Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
    EXPECT_TRUE(hunt->Active());
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::TreasureHuntIntroductionView>() != nullptr; }, 400));
    EXPECT_NE(SessionPopups::Open<UI::TreasureHuntIntroductionView>()->DurationLabel()->Text(), "");
    ASSERT_TRUE(SessionPopups::Tap<UI::TreasureHuntIntroductionView>("OkButton"));
    ASSERT_TRUE(StepUntil([] { return Hub() && Hub()->Settled(); }, 600));
    EXPECT_TRUE(hunt->Introduced());
    UI::HubViewCampaignButton<TreasureHuntCampaign>* button = nullptr;
    ASSERT_TRUE(UI::HubViewCampaignButtonShelf::TryFetchButton(button, true));
    ASSERT_TRUE(button->Owner().ActiveSelf());
    auto* huntButton = static_cast<UI::TreasureHuntCampaignButton*>(button);
    EXPECT_NE(huntButton->StatusLabel()->Text(), "");

    huntButton->UIEvent_OnClick();
    ASSERT_TRUE(SessionPopups::WaitUntilReady<TreasureHuntView>());
    Map()->UIEvent_OnCloseButtonPress();
    Step(30);
    EXPECT_EQ(Map(), nullptr);
    // Counts the hubs because finding one would not tell whether the close had opened another on
    // top.
    EXPECT_EQ(Engine::SceneManager::FindComponents<UI::HubView>(false).size(), 1u); // the same hub, no second

    // A map with no hub beneath it (after a level) opens the hub when closed.
    Hub()->CloseImmediate();
    Step(2);
    TreasureHuntView::Open(nullptr);
    ASSERT_TRUE(SessionPopups::WaitUntilReady<TreasureHuntView>());
    Map()->UIEvent_OnCloseButtonPress();
    ASSERT_TRUE(StepUntil([] { return Hub() != nullptr; }, 120));
}

TEST_F(TreasureHuntTest, WhenTheHuntEndsWithTheMapOpenItSaysEndedAndStartsNothing) {
    Hunting(1);
    TreasureHuntView* map = TreasureHuntView::Open(nullptr);
    ASSERT_TRUE(SessionPopups::WaitUntilReady<TreasureHuntView>());
    // Three days after 12:00 on March 10 is 12:00 on March 13, and the window ended at 10:00 on
    // March 12, so the hunt is 26 hours over.
    Engine::Clock::SetFixed(START + 3 * 86400.0, 0);
    // Time for the open map's label to notice the new clock; the test does not refresh it itself.
    Step(90);
    EXPECT_EQ(map->DurationLabel()->Text(), TreasureHuntView::ENDED_TEXT);
    map->UIEvent_OnLevelButtonClicked();
    Step(3);
    EXPECT_EQ(SetupViews(), 0);
}

} // namespace
} // namespace Velmora::Tests
