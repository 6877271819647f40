/*
 * Tests the plan made for a visit to the hub: whether to settle game results, hold the level
 * transition or show the bonus popup. HubVisitPlanner hands each named check to a runner supplied
 * by the caller, and the tests use that runner to record the checks or to skip one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Code/Data/HubVisitPlanner.h"
#include "Code/Data/StarsData.h"
#include "Tests/Code/Data/DataTestFixture.h"

using namespace Velmora;
using namespace Velmora::Data;

namespace {
class HubVisitPlannerTest : public Tests::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        LoadAll();
    }
    // Clears the list so that it holds the checks of this plan only. The runner has to call each
    // check itself, as a check that is not run adds nothing to the plan.
    HubVisitPlan Plan(bool afterGame) {
        checks.clear();
        return HubVisitPlanner::Plan(afterGame, [this](const char* what, const HubVisitPlanner::Check& check) {
            checks.push_back(what);
            check();
        });
    }
    std::vector<std::string> checks;
};
} // namespace

TEST_F(HubVisitPlannerTest, AFreshVisitSettlesNothingAndAWinSettlesItsResults) {
    const HubVisitPlan fresh = Plan(false);
    EXPECT_FALSE(fresh.SettleGameResults);
    EXPECT_FALSE(fresh.HoldLevelTransition);
    EXPECT_EQ(checks, (std::vector<std::string>{"the rating request check", "the hourly reward introduction check",
                                                 "the bonus popup check"}));

    const HubVisitPlan won = Plan(true);
    EXPECT_TRUE(won.SettleGameResults);
    EXPECT_FALSE(won.HoldLevelTransition);
    EXPECT_FALSE(won.RequestReview);
    EXPECT_FALSE(won.ShowBonusPopup);
    // Coming from a game runs five checks, against three on a fresh visit.
    EXPECT_EQ(checks.size(), 5u);
}

// The stars are set once and only the flag differs: a full chest does not hold the transition on a
// fresh visit.
TEST_F(HubVisitPlannerTest, AFullStarChestHoldsTheTransitionOnlyAfterALevel) {
    DataSource::OfType<StarsData>().SetStars(StarsData::STAR_CHEST_CAPACITY);
    EXPECT_TRUE(Plan(true).HoldLevelTransition);
    EXPECT_FALSE(Plan(false).HoldLevelTransition);
}

TEST_F(HubVisitPlannerTest, TheBonusNoticeIsPlannedOnceAndSavedAtOnce) {
    auto& progression = DataSource::OfType<ProgressionData>();
    // This main index makes the bonus notice due. The notice holds the transition even on a fresh
    // visit, and planning it already marks it as shown, so the second plan leaves it out.
    progression.SetMainLevelIndex(LevelProvider::MaxLevelIndex());
    const HubVisitPlan first = Plan(false);
    EXPECT_TRUE(first.ShowBonusPopup);
    EXPECT_TRUE(first.HoldLevelTransition);
    EXPECT_TRUE(progression.WasBonusPopupShowed());
    EXPECT_FALSE(Plan(false).ShowBonusPopup);
}

TEST_F(HubVisitPlannerTest, AFailingCheckLeavesTheOthersStanding) {
    DataSource::OfType<ProgressionData>().SetMainLevelIndex(LevelProvider::MaxLevelIndex());
    // Skipping one check by name must not keep the remaining ones from filling in their parts of
    // the plan.
    const HubVisitPlan plan = HubVisitPlanner::Plan(true, [](const char* what, const HubVisitPlanner::Check& check) {
        if (std::string(what) == "the star chest check") return; // as if its data source were missing
        check();
    });
    EXPECT_TRUE(plan.SettleGameResults);
    EXPECT_TRUE(plan.ShowBonusPopup);
}
