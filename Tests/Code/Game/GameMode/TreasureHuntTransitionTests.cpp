// Treasure-hunt levels: started in their own context with the treasure-hunt card look, and routed back to
// the hunt's map (through the port the hunt registers; here a recording fake).
#include <gtest/gtest.h>

#include "Code/Data/ProgressionData.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/GameMode/Transitions/TreasureHuntTransitionHandler.h"
#include "Code/Rendering/Card/CardSpriteLibrary.h"
#include "Code/Rendering/Card/RankCardRenderer.h"
#include "Code/UI/Views/PauseView.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"

namespace Velmora::Tests {
namespace {

using Game::TreasureHuntTransitionHandler;

// Stands in for the hunt behind the port and keeps what it is told, so tests can check which calls
// came, how often and with what. Its reactions stop there: no map is shown and no level is
// started, even when startLevel is true.
struct FakeHunt : Game::ITreasureHuntProgression {
    struct MapOpening {
        std::shared_ptr<Game::GameResults> results;
        bool startLevel = false;
    };
    // The answer to CampaignPresent. A test that wants a level with no hunt behind it sets this to
    // false before starting the level.
    bool present = true;
    std::vector<int> completedNumbers;
    std::vector<MapOpening> maps;
    int unloads = 0;

    bool CampaignPresent() const override { return present; }
    void OnLevelCompleted(const Game::GameModeContents& contents) override { completedNumbers.push_back(contents.LevelNumber); }
    void OpenMap(std::shared_ptr<Game::GameResults> results, bool startLevel) override { maps.push_back({results, startLevel}); }
    void UnloadMap() override { ++unloads; }
};

class TreasureHuntTransitionTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // The raw pointer is taken before the move, because the unique_ptr is null afterwards. The
        // port owns the fake from then on, so `hunt` must not be used once TearDown has replaced
        // it.
        auto fake = std::make_unique<FakeHunt>();
        hunt = fake.get();
        Game::ITreasureHuntProgression::SetCurrent(std::move(fake));
    }
    void TearDown() override {
        Game::ITreasureHuntProgression::SetCurrent(nullptr);
        SessionFixture::TearDown();
    }
    // Starts hunt level `number` and steps until it is playable.
    std::shared_ptr<Game::GameModeContents> StartHuntLevel(int number, int attempts = 0,
                                                           std::shared_ptr<Game::GameResults> carried = nullptr) {
        // The cards are those of the first main level whatever `number` is. Only LevelNumber tells
        // hunt levels apart, and it is what the fake records: starting level 4 and winning leaves
        // completedNumbers as {4}.
        auto contents = std::make_shared<Game::GameModeContents>(Data::LevelProvider::FetchMainLevelByIndex(0),
                                                                 Services::GameSessionContext::treasure_hunt);
        contents->LevelNumber = number;
        contents->Retry.Attempts = attempts;
        contents->Retry.Results = std::move(carried);
        Game::GameSessionHandler::TransitionToGame<TreasureHuntTransitionHandler>(Data::LevelType::Standard, contents);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
        // returns a value. After a timeout the failure is recorded and the caller still goes on.
        EXPECT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
        return contents;
    }
    // Tells the look by the back sprite of the top cleared card. It is also false when that card
    // is missing, is not a rank card or has no renderer, so a true answer is the stronger
    // statement.
    static bool TreasureLook() {
        auto* top = dynamic_cast<Game::RankCard*>(Game::ClearedCardCollection::ClearableTargetCard());
        return top && top->Renderer() && top->Renderer()->Back() == Rendering::CardSpriteLibrary::Get().TreasureHuntBack();
    }
    // Wins through the pause view's debug button and returns with the level-complete screen open.
    // The rackup is not collected yet, so a test can check the rewards before the way back begins.
    // A failed ASSERT here leaves only this helper, not the test that called it.
    void Win() {
        Game()->OnGameViewWantsPause();
        ASSERT_TRUE(SessionPopups::Tap<UI::PauseView>("DebugWinButton"));
        ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 600));
    }

    FakeHunt* hunt = nullptr;
};

TEST_F(TreasureHuntTransitionTest, AWinMovesTheHuntOnGivesTheLifeBackAndReturnsToTheMapNotTheHub) {
    int completed = 0;
    // Added before the level starts so that no completion is missed; the counter must end at
    // exactly 1.
    Game::GameSessionHandler::OnSessionCompleted.Add([&](Game::GameMode&) { ++completed; });
    StartHuntLevel(4);
    EXPECT_EQ(hunt->unloads, 1); // the map goes while the curtain covers the screen
    // The start has taken a life, leaving 4; the win below brings the count back to 5.
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Services::AnalyticsManager::ActiveContext(), Services::GameSessionContext::treasure_hunt);
    EXPECT_TRUE(TreasureLook());

    Win();
    // Checked before the rackup is collected: the hunt hears of the win when it happens, not when
    // the map opens.
    EXPECT_EQ(hunt->completedNumbers, std::vector<int>{4});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Lives(), 5);
    EXPECT_TRUE(Logged("level_completed"));
    // The main progression is the hunt's business only through the hunt.
    EXPECT_EQ(Data::DataSource::OfType<Data::ProgressionData>().MainLevelIndex(), 0);

    ASSERT_TRUE(SessionPopups::CollectRackup());
    ASSERT_TRUE(StepUntil([&] { return !hunt->maps.empty(); }, 600));
    ASSERT_EQ(hunt->maps.size(), 1u);
    EXPECT_TRUE(hunt->maps[0].results);
    EXPECT_FALSE(hunt->maps[0].startLevel);
    // The extra frames give a late hub or level set-up time to appear, so finding neither means
    // the map was the only destination.
    Step(200);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(Find("Hub"), nullptr);
    EXPECT_EQ(SetupView(), nullptr);
}

TEST_F(TreasureHuntTransitionTest, AMainLevelAfterAHuntLevelWearsTheClassicLookAgain) {
    StartHuntLevel(1);
    ASSERT_TRUE(TreasureLook());
    Win();
    ASSERT_TRUE(SessionPopups::CollectRackup());
    // Waits for the old mode to go as well as for the map, so that the main level below does not
    // start while the hunt session is still ending.
    ASSERT_TRUE(StepUntil([&] { return !hunt->maps.empty() && !Game(); }, 600));
    Step(200);
    StartLevelFromHub();
    EXPECT_EQ(Services::AnalyticsManager::ActiveContext(), Services::GameSessionContext::main);
    EXPECT_FALSE(TreasureLook());
}

TEST_F(TreasureHuntTransitionTest, AWinWithNoHuntLogsTheFaultGivesTheLifeBackAndEndsOnTheHub) {
    // Set before the start, so the whole level runs with no hunt present.
    hunt->present = false;
    StartHuntLevel(3);
    Win();
    EXPECT_TRUE(Engine::Log::Contains(TreasureHuntTransitionHandler::NO_CAMPAIGN_ERROR));
    EXPECT_TRUE(hunt->completedNumbers.empty());
    EXPECT_EQ(Lives(), 5);
    // The main progression stays at 0 here too: with no hunt to take the win, it is not counted as
    // a main level instead.
    EXPECT_EQ(Data::DataSource::OfType<Data::ProgressionData>().MainLevelIndex(), 0);
    ASSERT_TRUE(SessionPopups::CollectRackup());
    ASSERT_TRUE(StepUntilPopup("Hub"));
    EXPECT_TRUE(hunt->maps.empty());
    Step(200);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(SetupView(), nullptr); // no main level is offered for a hunt level's results
}

TEST_F(TreasureHuntTransitionTest, ARetryNotTakenGoesBackToTheMap) {
    StartHuntLevel(2);
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::Tap<UI::PauseView>("DebugLoseButton"));
    ASSERT_TRUE(StepUntilRetry());
    // Closing the retry view without choosing a retry is what "not taken" means here. The map then
    // opens without starting a level, and the life spent on the start is not returned, so Lives()
    // stays at 4.
    RetryView()->Close();
    ASSERT_TRUE(StepUntil([&] { return !hunt->maps.empty(); }, 600));
    EXPECT_FALSE(hunt->maps[0].startLevel);
    Step(200);
    EXPECT_EQ(Find("Hub"), nullptr);
    EXPECT_EQ(Lives(), 4);
}

TEST_F(TreasureHuntTransitionTest, AQuitReturnsToTheMapWhichStartsTheLevelByItselfOnlyAfterARetryThatCarriedResults) {
    struct Case {
        const char* name;
        int attempts;
        bool carried;
        bool startsLevel;
    };
    // Attempts alone do not start the level: 1 attempt without results gives false, and 1 attempt
    // with results gives true.
    for (const Case& c : {Case{"first attempt", 0, false, false}, Case{"retry without results", 1, false, false},
                          Case{"retry with results", 1, true, true}}) {
        SCOPED_TRACE(c.name);
        // The fake lives through all the rounds. Without this, the wait for a non-empty list would
        // end at once on the previous round's entry, and maps[0] would describe the wrong case.
        hunt->maps.clear();
        int failed = 0;
        // The handler captures this round's `failed` by reference, so its id is kept and it is
        // removed before the round ends; left in place, it would write to a dead variable in the
        // next one.
        auto id = Game::GameSessionHandler::OnSessionFailed.Add([&](Game::GameMode&) { ++failed; });
        StartHuntLevel(5, c.attempts, c.carried ? std::make_shared<Game::GameResults>() : nullptr);
        Game()->OnGameViewWantsPause();
        ASSERT_TRUE(SessionPopups::PauseQuit());
        ASSERT_TRUE(SessionPopups::Confirm());
        ASSERT_TRUE(StepUntil([&] { return !hunt->maps.empty(); }, 600));
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(hunt->maps[0].startLevel, c.startsLevel);
        // The map receives results only if the level was started with some; a quit on its own
        // makes none.
        EXPECT_EQ(hunt->maps[0].results != nullptr, c.carried);
        Step(200);
        EXPECT_EQ(Game(), nullptr);
        EXPECT_EQ(Find("Hub"), nullptr);
        Game::GameSessionHandler::OnSessionFailed.Remove(id);
        // Puts back the life this round's start took, so the next case begins with the same count.
        Data::DataSource::OfType<Data::LivesData>().RestoreLife();
    }
}

} // namespace
} // namespace Velmora::Tests
