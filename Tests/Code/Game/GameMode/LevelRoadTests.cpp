/*
 * Plays whole levels from the hub through set-up, table and end screens, and checks what each way
 * out leaves behind: a win, a quit, a loss, a paid continue or an undo. SessionFixture supplies
 * the scene and the helpers that tap and step it; nothing advances unless a test steps, so waits
 * are StepUntil calls with a frame limit. Lives, coins, progress and logged events are shared
 * state that the tests read before and after. ContinueRoadTest starts at a later level, and
 * AuthoredThresholdsTest swaps the level data.
 */
#include <gtest/gtest.h>

#include "Code/Data/BalanceData.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/Routine/LevelFailRoutine.h"
#include "Code/UI/Views/GameView.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;

TEST_F(SessionFixture, AWonLevelScoresItsStreakAdvancesTheLevelAndGivesTheLifeBack) {
    // Keeps the order of the session events, not just their number. It is compared twice: under
    // the level-complete screen the session must not be unloaded yet, and after the return to the
    // hub it must be.
    std::vector<std::string> events;
    GameSessionHandler::OnSessionCreated.Add([&](GameMode&) { events.push_back("created"); });
    GameSessionHandler::OnSessionCompleted.Add([&](GameMode&) { events.push_back("completed"); });
    GameSessionHandler::OnSessionUnloaded.Add([&](GameMode&) { events.push_back("unloaded"); });
    const int coinsBefore = Data::BalanceData::GetBalance(Data::BalanceType::Coins);

    Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
    Find("Hub")->Press("Play");
    PressSetup("Play");
    // The life is taken when the curtain covers the screen, not before.
    EXPECT_EQ(Lives(), 5);
    ASSERT_TRUE(StepUntil([] { return Game() != nullptr; }, 120));
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Find("Hub"), nullptr);
    // Creating the game is not enough to log the start; that comes once the session reports itself
    // ready.
    EXPECT_FALSE(Logged("level_started"));
    ASSERT_TRUE(StepUntil([] { return Game()->SessionReady(); }, 600));
    EXPECT_TRUE(Logged("level_started"));
    EXPECT_EQ(Services::AnalyticsManager::ActiveContext(), Services::GameSessionContext::main);

    PileTableDriver* table = Table();
    ASSERT_TRUE(StepUntilIdle());
    // The scores below depend on this deal: a four on top of the pile, hearts that follow it
    // upwards, and one card left in the rack.
    ASSERT_EQ(TopFace(), Data::Card::CardFace::From(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Four));
    ASSERT_EQ(table->RackCount(), 1);
    std::vector<int> scores;
    for (int i = 0; i < 3; ++i) {
        // Exactly one board card fits the top each time: the next heart up.
        ASSERT_TRUE(StepUntilIdle());
        // Counted only once the previous card has landed, because the pile's top decides which
        // board cards fit.
        ASSERT_EQ(table->Board()->FetchClearableCardsFor(ClearedCardCollection::ClearableTarget()).size(), 1u) << i;
        ASSERT_TRUE(ClearOne()) << i;
        scores.push_back(Game()->GetScoreCounter()->Score());
    }
    EXPECT_EQ(scores, (std::vector<int>{110, 230, 360})); // clears worth 110, 120, 130
    // 360 reaches the thresholds 200 and 300 but not 1000.
    EXPECT_EQ(Game()->GetScoreCounter()->Stars(), 2);

    // The win follows half a second after the board emptied.
    Step(25);
    // At sixty steps a second, 25 steps are about 0.42 s, short of the half second; the ten
    // allowed next bring it to 35 steps, just past it.
    EXPECT_FALSE(SessionPopups::LevelCompleteOpen());
    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 10));
    auto results = Game()->FetchResults();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->RackScore, 500);
    // The two parts are kept apart: 360 from the clears and 500 for the rack make the 860 that the
    // stars are judged on.
    EXPECT_EQ(results->GameScore, 360);
    EXPECT_EQ(results->Stars, 2); // 860 against 200 / 300 / 1000
    EXPECT_EQ(results->Coins, 200 + 1);
    EXPECT_EQ(results->BoardCardsCleared, 3);
    // The saved index counts from zero, so 1 means level 2. The default of -1 makes a missing key
    // fail instead of looking like a real value.
    EXPECT_EQ(Engine::Prefs::GetInt("VLData_LvlIndex", -1), 1);
    EXPECT_EQ(Data::ProgressionData::LevelNumber(), 2);
    // The life taken when the curtain closed is back: 5, 4, then 5 again.
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coinsBefore + 201);
    // The stars are saved with the rest of the win, before the hub shows them flying in.
    EXPECT_EQ(Engine::Prefs::GetInt("VLData_Stars", -1), 2);
    EXPECT_EQ(Engine::Prefs::GetInt("VLData_BalCoin", -1), coinsBefore + 201);
    EXPECT_TRUE(Logged("level_completed"));
    EXPECT_EQ(events, (std::vector<std::string>{"created", "completed"}));

    ASSERT_TRUE(SessionPopups::CollectRackup());
    ASSERT_TRUE(StepUntilPopup("Hub"));
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(events.back(), "unloaded");
    // Back from a win, the next level's set-up is offered.
    ASSERT_NE(SetupView(), nullptr);
    EXPECT_EQ(SetupView()->m_HeaderLabel.Get()->Text(), "Level 2");
}

// The pause pressed between the last clear and the win (its 0.5 s) does not stay under the end screens:
// the win takes it away, and a press once the board is empty opens none.
TEST_F(SessionFixture, APauseInTheHalfSecondBeforeTheWinLeavesWithTheLevel) {
    StartLevelFromHub();
    SessionPopups::PlayAnimations();
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(ClearOne());
    auto* screen = Engine::SceneManager::FindComponent<UI::GameView>(false);
    ASSERT_NE(screen, nullptr);
    // Looked up once and kept, so the same control can be pressed both during the flight and after
    // it.
    Engine::SceneObject* pause = FindByName(screen->Owner(), "Pause");
    ASSERT_NE(pause, nullptr);
    // Pressed while the last card flies to the pile, and again once the board is empty.
    ASSERT_TRUE(StepUntilIdle());
    // Tapped directly so that the pause press can land while the card is still flying. Two of the
    // three cards are gone, so one clearable card must remain to be dereferenced.
    Tools::TableFixtureDriver::Tap(*ClearableCard());
    TapControl(*pause, [] { SessionPopups::StepFrame(); });
    ASSERT_TRUE(StepUntil([] { return Table()->BoardCount() == 0; }, 60));
    TapControl(*pause, [] { SessionPopups::StepFrame(); });
    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 120));
    // A pause popup opened by the first press may need some frames to leave, hence the wait; after
    // the rack-up it is checked again without one.
    EXPECT_TRUE(StepUntil([] { return SessionPopups::Open<UI::PauseView>() == nullptr; }, 30));
    ASSERT_TRUE(SessionPopups::CollectRackup());
    EXPECT_EQ(SessionPopups::Open<UI::PauseView>(), nullptr);
}

// Goes through the quit confirmation twice, first dismissing it to show that play resumes, then
// confirming it to leave.
TEST_F(SessionFixture, QuitFromPauseReturnsToTheHubAsAnAbandonedLevel) {
    int failed = 0;
    GameSessionHandler::OnSessionFailed.Add([&](GameMode&) { ++failed; });
    StartLevelFromHub();
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::PauseQuit());
    ASSERT_NE(SessionPopups::Open<UI::GameQuitConfirmationView>(), nullptr);
    // Board taps are refused while the confirmation is open.
    EXPECT_FALSE(Table()->BoardWithdrawEnabled());
    ASSERT_TRUE(SessionPopups::Dismiss());
    Step(2);
    EXPECT_TRUE(Table()->BoardWithdrawEnabled());
    // The first pause popup has to be gone before pause is requested again, or the second round
    // could act on the old one.
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::PauseView>() == nullptr; }, 60));
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::PauseQuit());
    ASSERT_TRUE(SessionPopups::Confirm());
    Step();
    // The log tells a quit from a loss, but OnSessionFailed is raised for both, so its listeners
    // cannot tell them apart by the event alone.
    EXPECT_TRUE(Logged("level_abandoned"));
    EXPECT_FALSE(Logged("level_failed"));
    EXPECT_EQ(failed, 1);
    ASSERT_TRUE(StepUntilPopup("Hub"));
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(SetupView(), nullptr); // no results carried: no level transition
    EXPECT_EQ(Lives(), 4); // the life stays taken
}

TEST_F(SessionFixture, DebugLoseLeavesThroughTheLossPath) {
    int failed = 0;
    GameSessionHandler::OnSessionFailed.Add([&](GameMode&) { ++failed; });
    StartLevelFromHub();
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::Tap<UI::PauseView>("DebugLoseButton"));
    // Checked without stepping: the log entry, the results and the failed event are all in place
    // when the tap returns.
    EXPECT_TRUE(Logged("level_failed"));
    EXPECT_TRUE(Game()->FetchResults());
    EXPECT_EQ(failed, 1);
    ASSERT_TRUE(StepUntilRetry());
    EXPECT_EQ(Game(), nullptr);
}

// The step is inversely proportional to the frame rate: 7.5 / 60 = 0.125 and 7.5 / 30 = 0.25. Zero
// and negative rates are treated as 60, which avoids a division by zero or a step backwards. It
// needs no scene, so this is a plain TEST.
TEST(LevelFailFlingTest, AZeroTargetFrameRateCountsAsSixty) {
    EXPECT_FLOAT_EQ(LevelFailRoutine::FrameStep(0), 0.125f);
    EXPECT_FLOAT_EQ(LevelFailRoutine::FrameStep(-5), 0.125f);
    EXPECT_FLOAT_EQ(LevelFailRoutine::FrameStep(60), 0.125f);
    EXPECT_FLOAT_EQ(LevelFailRoutine::FrameStep(30), 0.25f);
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;

class ContinueRoadTest : public SessionFixture {
protected:
    // The base set-up runs first and the progress is written over its result. The index counts
    // from zero, so 4 is level 5.
    void SetUp() override {
        SessionFixture::SetUp();
        // Level 5: the continue feature is unlocked from level 3.
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(4);
    }
    // Waits on both sides of the tap, so consecutive calls draw one card at a time. A failed
    // ASSERT here only leaves this helper; the calling test carries on.
    void DrawAndLand() {
        ASSERT_TRUE(StepUntilIdle());
        ASSERT_TRUE(TapRack());
        ASSERT_TRUE(StepUntilIdle(120));
    }
};

TEST_F(ContinueRoadTest, TheLastRackCardOpensTheOfferAndContinuesCostMoreEachTime) {
    StartLevelFromHub();
    // Read after the level has started, so the difference below is the price of the continue
    // alone.
    const int coins = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    EXPECT_EQ(SessionPopups::Open<UI::OutOfCardsView>(), nullptr);
    // Drawing the last card opens the offer at once, although a board card could still be cleared.
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(TapRack());
    ASSERT_NE(SessionPopups::Open<UI::OutOfCardsView>(), nullptr);
    EXPECT_EQ(SessionPopups::ContinuePrice(), "700");
    ASSERT_TRUE(SessionPopups::Tap<UI::OutOfCardsView>("ContinueButton"));
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins - 700);
    EXPECT_TRUE(Logged("level_continue"));
    // The continue was bought with the rack empty, so the count of five is exactly the cards it
    // added.
    ASSERT_TRUE(StepUntil([] { return Table()->RackCount() == 5; }, 240));
    EXPECT_EQ(Game()->GameStats()->FetchStatistic<GameStatistics::ContinuedCards>(), 5);
    ASSERT_TRUE(StepUntil([] { return !Table()->Drawing(); }, 120));
    // Four of the five added cards are drawn here and the offer must stay closed. The fifth is
    // tapped directly afterwards, because the offer opens on that tap and not on landing.
    for (int i = 0; i < 4; ++i) DrawAndLand();
    EXPECT_EQ(SessionPopups::Open<UI::OutOfCardsView>(), nullptr);
    ASSERT_TRUE(TapRack());
    ASSERT_NE(SessionPopups::Open<UI::OutOfCardsView>(), nullptr);
    // The second price is a quarter above the first: 700 * 1.25 = 875. The popup's text and the
    // provider's number must agree.
    EXPECT_EQ(SessionPopups::ContinuePrice(), "875");
    EXPECT_EQ(Game()->ContinuationCostProvider()->Cost(), 875);
}

TEST_F(ContinueRoadTest, GivingUpFailsTheLevelAndARetryTakesAnotherLife) {
    int failed = 0;
    GameSessionHandler::OnSessionFailed.Add([&](GameMode&) { ++failed; });
    StartLevelFromHub();
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(TapRack());
    ASSERT_NE(SessionPopups::Open<UI::OutOfCardsView>(), nullptr);
    ASSERT_TRUE(SessionPopups::Tap<UI::OutOfCardsView>("QuitButton"));
    // Dismissing the confirmation brings the offer back.
    ASSERT_TRUE(SessionPopups::Dismiss());
    Step();
    ASSERT_NE(SessionPopups::Open<UI::OutOfCardsView>(), nullptr);
    SessionPopups::Tap<UI::OutOfCardsView>("QuitButton");
    SessionPopups::Confirm();
    Step();
    EXPECT_TRUE(Logged("level_failed"));
    // Quitting from the offer counts as a loss, unlike quitting from pause. Lives remain at this
    // point, so out_of_lives must be absent as well.
    EXPECT_FALSE(Logged("level_abandoned"));
    EXPECT_FALSE(Logged("out_of_lives"));
    EXPECT_EQ(failed, 1);
    ASSERT_TRUE(StepUntilRetry());
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(Lives(), 4);
    ASSERT_TRUE(PressRetry("Play"));
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    // The loss kept the first life (5 to 4) and the retry takes the next (4 to 3).
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(Game()->GameContents->Retry.Attempts, 1);
    EXPECT_FALSE(Game()->GameContents->Retry.Results); // a loss hands no results over
    EXPECT_EQ(Game()->GameContents->LevelNumber, 5);
}

TEST_F(ContinueRoadTest, ALossWithTheLastLifeGoneLogsOutOfLives) {
    // Set before the level starts, because starting takes the life: 1 becomes 0, and the loss then
    // finds none left.
    Data::DataSource::OfType<Data::LivesData>().SetLives(1);
    StartLevelFromHub();
    EXPECT_EQ(Lives(), 0);
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(TapRack());
    ASSERT_NE(SessionPopups::Open<UI::OutOfCardsView>(), nullptr);
    SessionPopups::Tap<UI::OutOfCardsView>("QuitButton");
    SessionPopups::Confirm();
    Step();
    EXPECT_TRUE(Logged("out_of_lives"));
    ASSERT_TRUE(StepUntilRetry());
    // No life to retry with: Play asks for the out-of-lives popup and the offer stays.
    ASSERT_TRUE(PressRetry("Play"));
    // Gives a wrongly started level half a second to show itself before the checks that the retry
    // popup stays and no game exists.
    Step(30);
    EXPECT_NE(RetryView(), nullptr);
    EXPECT_EQ(Game(), nullptr);
    ASSERT_TRUE(PressRetry("Close"));
    ASSERT_TRUE(StepUntilPopup("Hub"));
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;

TEST_F(SessionFixture, UndoOfAClearPutsTheCardScoreAndStreakBack) {
    StartLevelFromHub();
    EXPECT_FALSE(Undo::UndoHandler::Available()); // the settlement records nothing
    PileTableDriver* table = Table();
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(ClearOne());
    ASSERT_EQ(Game()->GetScoreCounter()->Score(), 230);
    ASSERT_EQ(Game()->GetScoreCounter()->Stars(), 1);
    // Subscribed after the first star was earned at 230, so a count above zero could only come
    // from the undo.
    int earned = 0;
    Game()->GetScoreCounter()->OnStarEarned.Add([&](int) { ++earned; });
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(Undo::UndoHandler::Available());
    const int coins = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    // The caller passes the price, so it is read from the provider just before the call. The first
    // undo costs 100 and the next is quoted at 150.
    Game()->OnWantsUndoPayoutViaPurchase(Game()->UndoCostProvider()->Cost());
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins - 100);
    EXPECT_EQ(Game()->UndoCostProvider()->Cost(), 150);
    // The second clear's 120 points are taken back: 230 - 120 = 110, which is below the 200 needed
    // for the first star.
    EXPECT_EQ(Game()->GetScoreCounter()->Score(), 110);
    EXPECT_EQ(earned, 0) << "an undo that takes the star away earns none";
    EXPECT_EQ(Game()->GetStreakCounter()->StreakTotal(), 1);
    ASSERT_TRUE(StepUntilIdle());
    // Two of three cards were cleared and one came back. The pile's top is therefore the five
    // again, the card cleared before the undone one.
    EXPECT_EQ(table->BoardCount(), 2);
    EXPECT_EQ(TopFace(), Data::Card::CardFace::From(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Five));
    EXPECT_EQ(Game()->GameStats()->FetchStatistic<GameStatistics::Undos>(), 1);
    // The card can be cleared again and scores as before.
    ASSERT_TRUE(ClearOne());
    // Clearing it again earns the same 120, which shows that the streak was restored along with
    // the score.
    EXPECT_EQ(Game()->GetScoreCounter()->Score(), 230);
}

TEST_F(ContinueRoadTest, UndoingTheLastDrawClosesTheOfferAndRestoresTheStreak) {
    StartLevelFromHub();
    PileTableDriver* table = Table();
    ASSERT_TRUE(ClearOne()); // streak 1
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(TapRack());
    ASSERT_NE(SessionPopups::Open<UI::OutOfCardsView>(), nullptr);
    // Drawing from the rack ends the streak, so the undo has to bring back both the card and the
    // streak of 1.
    EXPECT_EQ(Game()->GetStreakCounter()->StreakTotal(), 0);
    ASSERT_TRUE(StepUntil([] { return Undo::UndoHandler::Available(); }, 60)); // after the flight
    Game()->OnWantsUndoPayoutViaPurchase(Game()->UndoCostProvider()->Cost());
    Step();
    EXPECT_EQ(SessionPopups::Open<UI::OutOfCardsView>(), nullptr);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(table->RackCount(), 1);
    EXPECT_EQ(Game()->GetStreakCounter()->StreakTotal(), 1);
}

// The levels as the level reader reads them from their file, with unordered thresholds authored.
class AuthoredThresholdsTest : public SessionFixture {
protected:
    // Takes the fixture's own levels, writes them to JSON, replaces the thresholds and reads them
    // back. Dumping to text and parsing it again sends the values through the same form a file
    // would have.
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        auto document = Data::LevelDatabaseSerializer::Write(*SessionFixture::MakeSessionLevels());
        // The reference matters: a copy of each level would leave the document unchanged.
        for (auto& level : document["Levels"]) level["starThresholds"] = {500, 300, 1000};
        return Data::LevelDatabaseSerializer::Read(nlohmann::json::parse(document.dump()), "SessionLevels", nullptr);
    }
};

// Regression: the reader turned unordered thresholds into 0, 0, 0, so the level played with the fallback.
TEST_F(AuthoredThresholdsTest, UnorderedThresholdsReachPlayAsAuthored) {
    StartLevelFromHub();
    EXPECT_EQ(Game()->GetScoreCounter()->StarThresholds(), (std::vector<int>{500, 300, 1000}));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ClearOne()) << i;
    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 120));
    auto results = Game()->FetchResults();
    ASSERT_TRUE(results);
    // The same three clears and one rack card as in the ordered case: 360 + 500.
    EXPECT_EQ(results->GameScore + results->RackScore, 860);
    EXPECT_EQ(results->Stars, 2); // the last threshold reached in list order is the second (300)
}

} // namespace
} // namespace Velmora::Tests
