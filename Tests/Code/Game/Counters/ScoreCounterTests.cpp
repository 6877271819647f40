/*
 * Checks how points become stars and progress, how a recorded clear is rolled back, and the
 * starting values of the statistics, contents and results objects. The score tests share a
 * ScoreCounter that SetUp rebuilds for each test on top of the engine fixture. They set
 * thresholds, feed points through Increment, and read the outcome from getters or from callbacks
 * added to the counter's events. The statistics and contents tests build their objects directly,
 * without a fixture.
 */
#include <gtest/gtest.h>

#include "Code/Game/Counters/GameStatistics.h"
#include "Code/Game/Counters/ScoreCounter.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;

class ScoreCounterTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        score = Engine::SceneObject::Create("score")->AddComponent<ScoreCounter>();
    }
    ScoreCounter* score = nullptr;
};

TEST_F(ScoreCounterTest, StarsByThresholds) {
    score->SetThresholds({500, 2000, 5000});
    const std::pair<int, int> cases[] = {{0, 0}, {499, 0}, {500, 1}, {1999, 1}, {2000, 2}, {4999, 2}, {5000, 3}, {9000, 3}};
    for (auto [points, stars] : cases) EXPECT_EQ(score->FetchStarCountForScore(points), stars) << points;
    // Progress is measured against the third threshold and is not capped: 2500 / 5000 gives 0.5,
    // and 6000 / 5000 gives 1.2.
    score->Increment(2500);
    EXPECT_FLOAT_EQ(score->Progress(), 0.5f);
    score->Increment(3500);
    EXPECT_FLOAT_EQ(score->Progress(), 1.2f);
    EXPECT_EQ(score->Stars(), 3);
    score->SetThresholds({100, 200, 300});
    EXPECT_EQ(score->FetchStarCountForScore(250), 2);
}

TEST_F(ScoreCounterTest, OnlyThresholdsWithoutAThirdScoreAboveZeroFallBackWithAWarning) {
    const std::vector<std::vector<int>> unreadable = {{0, 0, 0}, {500, 2000}, {500, 2000, 0}, {1, 2, -3}};
    for (const auto& thresholds : unreadable) {
        // The log is cleared for each case so that a warning left by the previous list cannot
        // satisfy this check.
        Engine::Log::ClearCaptured();
        score->SetThresholds(thresholds);
        EXPECT_EQ(score->StarThresholds(), (std::vector<int>{500, 2000, 5000}));
        EXPECT_TRUE(Engine::Log::Contains("have no third score above 0; using 500, 2000, 5000"));
    }
    Engine::Log::ClearCaptured();
    score->SetThresholds({});
    EXPECT_EQ(score->StarThresholds(), (std::vector<int>{500, 2000, 5000}));
    EXPECT_FALSE(Engine::Log::Contains("[ScoreCounter]")); // an absent list is the documented default
    EXPECT_EQ(score->Progress(), 0.0f);

    // Everything else plays as authored: the last threshold reached in list order decides.
    struct Case {
        std::vector<int> thresholds;
        int points, stars;
    };
    // Unsorted, negative and repeated thresholds are kept as given. With {500, 5000, 2000} and
    // 3000 points the third entry is reached, so the result is 3 stars although 5000 was not; with
    // {500, 500, 600} and 500 points the second entry decides, giving 2.
    for (const Case& c : {Case{{500, 5000, 2000}, 3000, 3}, Case{{3000, 1000, 5000}, 2000, 2}, Case{{-1, 2, 3}, 0, 1},
                          Case{{500, 500, 600}, 500, 2}}) {
        Engine::Log::ClearCaptured();
        score->SetThresholds(c.thresholds);
        EXPECT_EQ(score->StarThresholds(), c.thresholds);
        EXPECT_EQ(score->FetchStarCountForScore(c.points), c.stars) << c.points;
        EXPECT_FALSE(Engine::Log::Contains("[ScoreCounter]"));
    }
}

TEST_F(ScoreCounterTest, AJumpOverTwoThresholdsEarnsOnceThenReportsProgress) {
    score->SetThresholds({500, 2000, 5000});
    // These points go in before the callbacks are added, so the list holds only the jump from 400
    // to 2100. That passes 500 and 2000 together, yet only the higher star is announced, followed
    // by 2100 / 5000 = 42 percent.
    score->Increment(400);
    std::vector<std::string> order;
    score->OnStarEarned.Add([&](int stars) { order.push_back("earned " + std::to_string(stars)); });
    score->OnStarProgress.Add([&](float p) { order.push_back("progress " + std::to_string(static_cast<int>(p * 100))); });
    score->Increment(1700);
    EXPECT_EQ(order, (std::vector<std::string>{"earned 2", "progress 42"}));
}

TEST_F(ScoreCounterTest, UndoOfAClearGivesItsPointsBack) {
    score->SetThresholds({100, 200, 300});
    // RecordBoardClear comes before the points of its clear, so it remembers the score to return
    // to: 0 for the first clear, 110 for the second. Undo takes the latest one first, from 230 to
    // 110 to 0.
    score->RecordBoardClear();
    score->Increment(110);
    score->RecordBoardClear();
    score->Increment(120);
    float lastProgress = -1;
    int earned = -1;
    score->OnStarProgress.Add([&](float p) { lastProgress = p; });
    score->OnStarEarned.Add([&](int s) { earned = s; });
    score->PerformBoardClearUndo();
    EXPECT_EQ(score->Score(), 110);
    EXPECT_FLOAT_EQ(lastProgress, 110.0f / 300.0f);
    EXPECT_EQ(earned, -1) << "giving points back earns no star";
    score->PerformBoardClearUndo();
    EXPECT_EQ(score->Score(), 0);
    EXPECT_THROW((void)score->Count(), std::logic_error);
}

TEST(GameStatisticsTest, KeysAreSimpleTypeNamesAndAbsentKeysReadZero) {
    GameStatistics stats;
    EXPECT_EQ(GameStatistics::KeyOf<GameStatistics::StreakRewardCoins>(), "StreakRewardCoins");
    EXPECT_EQ(stats.FetchStatistic<GameStatistics::Undos>(), 0);
    // Lowering an absent key neither creates it nor goes below zero. The later calls give 1 + 2 -
    // 1 = 2, with the type and the string naming the same entry.
    stats.DrecrementStatistic<GameStatistics::Undos>();
    EXPECT_FALSE(stats.HasStatistic("Undos"));
    stats.IncrementStatistic<GameStatistics::Undos>();
    stats.IncrementStatistic<GameStatistics::Undos>(2);
    stats.DrecrementStatistic("Undos");
    EXPECT_EQ(stats.FetchStatistic("Undos"), 2);
}

TEST(GameModeContentsTest, FreshContentsAndResults) {
    GameModeContents contents(Data::LevelDataObject::Create({}, {}));
    EXPECT_EQ(contents.RewardsMultiplier, 1);
    EXPECT_EQ(contents.LevelContext, Services::GameSessionContext::main);
    EXPECT_EQ(static_cast<int>(contents.Boosters), 0);
    EXPECT_FALSE(contents.Retrying());
    EXPECT_FALSE(contents.TutorialRoutines.has_value());
    contents.Retry.Attempts = 1; // a retry from a loss carries no results but is still a retry
    EXPECT_TRUE(contents.Retrying());
    GameResults results;
    results.GameScore = 1200;
    EXPECT_EQ(results.Score(), 1200);
    results.RackScore = 3000;
    EXPECT_EQ(results.Score(), 4200);
}

} // namespace
} // namespace Velmora::Tests
