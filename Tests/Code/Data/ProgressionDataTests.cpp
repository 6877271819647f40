/*
 * Checks the player's progression: the main and bonus level indices, the functionality gates that
 * depend on them, and the progression tags saved next to them. Indices count from 0 and level
 * numbers from 1. Main index 100, one past the last main level, switches to the bonus list, after
 * which SetLevelIndex moves the bonus index. Tags are shared objects that the load overwrites from
 * Prefs, so several tests change memory and Prefs separately to show which of the two a result
 * came from.
 */
#include <gtest/gtest.h>

#include "Code/Data/ProgressionData.h"
#include "Tests/Code/Data/DataTestFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Data::Progression;
using namespace Velmora::Engine;

namespace {
class ProgressionDataTest : public Tests::DataFixture {
protected:
    ProgressionData& P() { return DataSource::OfType<ProgressionData>(); }
    // Asks for a gate by its type, as game code does, so the tests go through the same lookup that
    // throws for an unlisted type.
    template <class T>
    static bool Gate() { return ProgressionData::FetchFunctionalityConditionStatus<T>(); }
};
} // namespace

TEST_F(ProgressionDataTest, FreshInstallIsLevelOneWithNothingUnlocked) {
    // The tag objects outlive a load, so they are set to Reached first; the load then has to reset
    // them actively for the check below to hold.
    for (auto* tag : ProgressionData::FetchProgressionTags()) tag->Status = ProgressionTagStatus::Reached;
    // A tag saved without any saved level index: the load must ignore it.
    Prefs::SetString("PTAG_FirstLaunch", "Reached");
    LoadAll();
    EXPECT_EQ(ProgressionData::LevelNumber(), 1);
    EXPECT_EQ(ProgressionData::MainLevelNumber(), 1);
    for (auto* c : ProgressionData::FetchFunctionalityConditions()) EXPECT_FALSE(c->Satisfied(P()));
    for (auto* t : ProgressionData::FetchProgressionTags())
        EXPECT_EQ(t->Status, ProgressionTagStatus::Unreached) << "tags are read only once the progression was saved";
    // The number pins the size of the collection, so adding or removing a condition means changing
    // it here too.
    EXPECT_EQ(ProgressionData::FetchFunctionalityConditions().size(), 12u);
}

// One row of the gate table: a main level index and the state expected of ten gates. The rows are
// filled by position, so a new gate must be added at the same place in the struct and in each row.
struct GateRow {
    int mainLevelIndex;
    bool cont, undo, wild, streak, hourly, daily, endLevel, rewarded, tapToSkip, boosters;
};
class ProgressionGates : public ProgressionDataTest, public ::testing::WithParamInterface<GateRow> {};
TEST_P(ProgressionGates, GatesOpenAtTheirMainLevelNumber) {
    const auto r = GetParam();
    P().SetMainLevelIndex(r.mainLevelIndex);
    EXPECT_EQ(Gate<ContinueFunctionalityUnlock>(), r.cont);
    EXPECT_EQ(Gate<UndoFunctionalityUnlock>(), r.undo);
    EXPECT_EQ(Gate<WildCardPurchaseFunctionalityUnlock>(), r.wild);
    EXPECT_EQ(Gate<StreakFunctionalityUnlock>(), r.streak);
    EXPECT_EQ(Gate<HourlyRewardFunctionalityUnlock>(), r.hourly);
    EXPECT_EQ(Gate<DailyLoginBonusFunctionalityUnlock>(), r.daily);
    EXPECT_EQ(Gate<EndLevelFunctionalityUnlock>(), r.endLevel);
    EXPECT_EQ(Gate<RewardedContinueFunctionalityUnlock>(), r.rewarded);
    EXPECT_EQ(Gate<TapToSkipFunctionalityUnlock>(), r.tapToSkip);
    EXPECT_EQ(Gate<BoostersFunctionalityUnlock>(), r.boosters);
}
// The index is one below the level number. Neighbouring rows fix the opening point: the daily
// bonus is closed at index 2 and open at 3, so it opens at level number 4. No gate closes again in
// a later row, and at index 6, level number 7, all ten are open.
INSTANTIATE_TEST_SUITE_P(Levels, ProgressionGates,
                         ::testing::Values(GateRow{1, false, false, false, false, false, false, false, false, false, false},
                                           GateRow{2, true, false, false, true, false, false, false, false, false, false},
                                           GateRow{3, true, true, true, true, false, true, false, false, false, false},
                                           GateRow{4, true, true, true, true, true, true, true, true, false, false},
                                           GateRow{5, true, true, true, true, true, true, true, true, true, false},
                                           GateRow{6, true, true, true, true, true, true, true, true, true, true}));

TEST_F(ProgressionDataTest, WinningTheLastMainLevelEntersBonusMode) {
    // Outside bonus mode SetLevelIndex moves the main index; from here on the same call moves the
    // bonus index.
    P().SetLevelIndex(100);
    EXPECT_EQ(P().MainLevelIndex(), 100);
    EXPECT_TRUE(LevelProvider::IsBonus());
    EXPECT_EQ(ProgressionData::LevelNumber(), 1) << "bonus index 0";
    // LevelNumber starts again at 1 with the bonus list, while MainLevelNumber goes on to 101,
    // which keeps the gates tied to main levels open.
    EXPECT_EQ(ProgressionData::MainLevelNumber(), 101);
    EXPECT_TRUE(Gate<BoostersFunctionalityUnlock>());
    EXPECT_FALSE(Gate<WelcomeOfferFunctionalityUnlock>());
    P().SetLevelIndex(101);
    EXPECT_EQ(P().BonusLevelIndex(), 0) << "a main-range value with no bonus progress becomes 0";
    P().SetLevelIndex(11);
    EXPECT_EQ(ProgressionData::LevelNumber(), 12);
    EXPECT_TRUE(Gate<WelcomeOfferFunctionalityUnlock>());
    // The bonus list has 30 levels, yet 150 is stored as it is, because the index already stood at
    // 11. The 101 above became 0 since no bonus progress existed then.
    P().SetLevelIndex(150);
    EXPECT_EQ(P().BonusLevelIndex(), 150) << "stored without clamping once the bonus index moved";
    EXPECT_EQ(Prefs::GetInt("VLData_BonusLvlIndex"), 150);
}

TEST_F(ProgressionDataTest, IndicesAreClamped) {
    P().SetMainLevelIndex(-3);
    EXPECT_EQ(P().MainLevelIndex(), 0);
    P().SetMainLevelIndex(1000);
    // The upper limit is 100 and not 99, because 100 is the value that stands for bonus mode.
    EXPECT_EQ(P().MainLevelIndex(), 100);
    EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex"), 100);
    P().SetBonusLevelIndex(-4);
    EXPECT_EQ(P().BonusLevelIndex(), 0);
}

TEST_F(ProgressionDataTest, TagsSaveWithTheIndicesAndReadBack) {
    // Setting one tag saves the whole progression: the untouched tags are written as Unreached,
    // and the level index is written along with them.
    ProgressionData::SetProgressionTagStatus<PrivacyPolicyAccepted>(ProgressionTagStatus::Reached);
    EXPECT_EQ(Prefs::GetString("PTAG_PrivacyPolicyAccepted"), "Reached");
    EXPECT_EQ(Prefs::GetString("PTAG_FirstLaunch"), "Unreached");
    EXPECT_EQ(Prefs::GetString("PTAG_BOOSTER_Windmill_FirseUse"), "Unreached");
    EXPECT_TRUE(Prefs::HasKey("VLData_LvlIndex"));
    // Changed on the object without saving, so the Reached seen after the load can only come from
    // Prefs.
    ProgressionData::FetchProgressionTag<PrivacyPolicyAccepted>().Status = ProgressionTagStatus::Unreached;
    // A text that is no known status leaves its tag Unreached and logs an error, while the other
    // tags still load.
    Prefs::SetString("PTAG_HourlyRewardIntroduced", "Sometimes");
    LoadOne(P());
    EXPECT_EQ(ProgressionData::FetchProgressionTagStatus<PrivacyPolicyAccepted>(), ProgressionTagStatus::Reached);
    EXPECT_EQ(ProgressionData::FetchProgressionTagStatus<HourlyRewardIntroduced>(), ProgressionTagStatus::Unreached);
    EXPECT_TRUE(Log::Contains("loaded string (Sometimes) could not be parsed into a ProgressionTagStatus value", LogLevel::Error));
}

TEST_F(ProgressionDataTest, LookupsThrowWithTheirMessages) {
    try {
        // The condition lookup wants the exact type, so the base class finds nothing, although
        // every condition in the collection derives from it.
        ProgressionData::FetchFunctionalityCondition<FunctionalityCondition>();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "no condition of type FunctionalityCondition found within Conditions() collection");
    }
    // This condition type exists but is not in the collection, so asking for it throws instead of
    // reporting a closed gate.
    EXPECT_THROW(ProgressionData::FetchFunctionalityCondition<BoosterWindmillFunctionalityUnlock>(), std::runtime_error);
    try {
        ProgressionData::FetchProgressionTag<BoosterWindmillIntroduced>();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "no ProgressionTag instance of type BoosterWindmillIntroduced found within ProgressionTag collection");
    }
    EXPECT_NO_THROW(ProgressionData::FetchProgressionTag<ProgressionTag>()) << "the tag lookup accepts base classes";
}

TEST_F(ProgressionDataTest, GrownMainListResetsTheBonusRun) {
    // Main index 60 together with bonus progress 7 is what remains when main levels are added
    // after the player had reached the bonus list. The load takes the player back to the main list
    // and clears the bonus index and the popup flag.
    Prefs::SetInt("VLData_LvlIndex", 60);
    Prefs::SetInt("VLData_BonusLvlIndex", 7);
    Prefs::SetInt("VLData_BonusPopupShowed", 1);
    LoadOne(P());
    EXPECT_EQ(P().BonusLevelIndex(), 0);
    EXPECT_FALSE(P().WasBonusPopupShowed());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("VLData_BonusPopupShowed", -1), 0);
}

TEST_F(ProgressionDataTest, WaitForTagReachedHoldsARoutine) {
    bool done = false;
    // The closure is kept in a named variable because the coroutine reaches done through it after
    // every suspension; a temporary one would be destroyed while the routine still waits.
    auto routine = [&]() -> Coroutine {
        co_await ProgressionData::WaitForProgressionTagReached<FirstLaunch>();
        done = true;
    };
    host->StartCoroutine(routine());
    Step(3);
    EXPECT_FALSE(done);
    ProgressionData::SetProgressionTagStatus<FirstLaunch>(ProgressionTagStatus::Reached);
    // The wait checks the status again as the host steps, so one step after the change is enough
    // to let the routine finish.
    Step(1);
    EXPECT_TRUE(done);
}

TEST_F(ProgressionDataTest, DeleteAllForgetsTagsButKeepsIndices) {
    P().SetMainLevelIndex(5);
    ProgressionData::SetProgressionTagStatus<FirstLaunch>(ProgressionTagStatus::Reached);
    // DeleteAll resets the tags in memory and removes their keys, but the level index stays in
    // Prefs.
    P().DeleteAll();
    EXPECT_EQ(ProgressionData::FetchProgressionTagStatus<FirstLaunch>(), ProgressionTagStatus::Unreached);
    EXPECT_FALSE(Prefs::HasKey("PTAG_FirstLaunch"));
    EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex"), 5);
}

TEST_F(ProgressionDataTest, LoadingWithTheBonusPopupShownKeepsTheSavedTags) {
    // Index 100 means bonus mode, so the popup flag is valid here and kept, unlike at index 60 in
    // the test of the grown list.
    Prefs::SetInt("VLData_LvlIndex", 100);
    Prefs::SetInt("VLData_BonusPopupShowed", 1);
    Prefs::SetString("PTAG_PrivacyPolicyAccepted", "Reached");
    LoadOne(P());
    EXPECT_TRUE(P().WasBonusPopupShowed());
    EXPECT_EQ(ProgressionData::FetchProgressionTagStatus<PrivacyPolicyAccepted>(), ProgressionTagStatus::Reached);
    // Saving the progression also writes all tags. A save made during the load, before the tags
    // are read, would put the Unreached values in memory over this text.
    EXPECT_EQ(Prefs::GetString("PTAG_PrivacyPolicyAccepted"), "Reached");
}
