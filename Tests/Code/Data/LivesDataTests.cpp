/*
 * Checks the life counter: catching up on load, regeneration by ticks, consuming, depositing and
 * restoring, and periods of unlimited lives. A life comes back every 20 minutes up to a maximum of
 * 5, and the tests move a controlled clock instead of waiting. Tests of saved state write Prefs
 * first and then call LoadOne, which reads it. The fixture collects three LivesData events in one
 * list, so a test can compare which events were raised and in what order.
 */
#include <gtest/gtest.h>

#include "Code/Data/LivesData.h"
#include "Tests/Code/Data/DataTestFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Engine;

namespace {
class LivesDataTest : public Tests::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        record.emplace_back(Connect(LivesData::OnLifeAwarded, [this](LivesData&) { seen.push_back("awarded"); }));
        record.emplace_back(Connect(LivesData::OnLifeConsumed, [this](LivesData&) { seen.push_back("consumed"); }));
        record.emplace_back(Connect(LivesData::OnLivesUpdated, [this](LivesData&) { seen.push_back("updated"); }));
    }
    LivesData& Lives() { return DataSource::OfType<LivesData>(); }
    static DateTime Now() { return DataClock::Now(); }
    std::vector<std::string> seen;
    // Declared after seen and therefore destroyed first, so the handlers are disconnected before
    // the list they write to is gone.
    std::vector<ScopedConnection> record;
};
} // namespace

TEST_F(LivesDataTest, FreshStartIsFullWithTimerAtNowAndNoUnlimitedPeriod) {
    LoadOne(Lives());
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_EQ(Lives().RegenerationPrevious, Now());
    EXPECT_EQ(Lives().InfinityCutoff(), DateTime::MinValue());
    EXPECT_FALSE(Lives().LivesInfinity());
    // Loading a fresh start writes no count; the key appears only once something changes.
    EXPECT_FALSE(Prefs::HasKey("VLData_LifeCount"));
    EXPECT_TRUE(seen.empty());
}

// One row of saved state and the result expected from loading it. Both minute values count back
// from now.
struct CatchUp {
    int lives;
    double minutesAgo;
    int expectedLives;
    double expectedMinutesIntoTimer;  // Now - RegenerationPrevious after the load
};
class LivesCatchUp : public LivesDataTest, public ::testing::WithParamInterface<CatchUp> {};

TEST_P(LivesCatchUp, LoadCatchesUpWholePeriods) {
    const auto c = GetParam();
    Prefs::SetInt("VLData_LifeCount", c.lives);
    // The time is saved as text, so the load has to parse it before it can count periods.
    Prefs::SetString("VLData_LifeTimeAwarded", (Now() - TimeSpan::FromMinutes(c.minutesAgo)).ToString());
    LoadOne(Lives());
    EXPECT_EQ(Lives().Lives(), c.expectedLives);
    EXPECT_EQ(Lives().RegenDelta(), TimeSpan::FromMinutes(c.expectedMinutesIntoTimer));
    EXPECT_TRUE(seen.empty()) << "loading raises no event";
}
// With 2 lives saved 50 minutes ago, two whole periods give 4 lives and 10 minutes stay on the
// timer. With 70 minutes the third period reaches the maximum of 5, so the spare 10 minutes are
// dropped and the timer stands at now. A full counter gains nothing from 300 minutes, and 19
// minutes are one short of a period.
INSTANTIATE_TEST_SUITE_P(Minutes, LivesCatchUp,
                         ::testing::Values(CatchUp{2, 50, 4, 10}, CatchUp{2, 70, 5, 0}, CatchUp{4, 20, 5, 0},
                                           CatchUp{3, 19, 3, 19}, CatchUp{5, 300, 5, 0}, CatchUp{0, 45, 2, 5}));

TEST_F(LivesDataTest, CatchUpSavesTheNewCountAndTimer) {
    Prefs::SetInt("VLData_LifeCount", 2);
    Prefs::SetString("VLData_LifeTimeAwarded", (Now() - TimeSpan::FromMinutes(50)).ToString());
    LoadOne(Lives());
    EXPECT_EQ(Prefs::GetInt("VLData_LifeCount"), 4);
    // The saved time moves forward by the 40 minutes already paid out; if it stayed at 50 minutes
    // ago, the next load would award the same two lives again.
    EXPECT_EQ(Prefs::GetString("VLData_LifeTimeAwarded"), (Now() - TimeSpan::FromMinutes(10)).ToString());
}

TEST_F(LivesDataTest, UnparsableTimesFallBackQuietly) {
    Prefs::SetInt("VLData_LifeCount", 3);
    Prefs::SetString("VLData_LifeTimeAwarded", "not a date");
    Prefs::SetString("VLData_LifeTimeInfinityCutoff", "garbage");
    LoadOne(Lives());
    EXPECT_EQ(Lives().Lives(), 3);
    // An unreadable timer becomes now, so no lives are caught up, and an unreadable cutoff becomes
    // the minimum time, which means no unlimited period.
    EXPECT_EQ(Lives().RegenerationPrevious, Now());
    EXPECT_EQ(Lives().InfinityCutoff(), DateTime::MinValue());
}

TEST_F(LivesDataTest, TickNeedsStrictlyMoreThanTheRegenDuration) {
    LoadOne(Lives());
    // Consuming from full starts the timer, so the 20 minutes below are measured from here.
    Lives().ConsumeLife();
    AdvanceMinutes(20);
    Lives().OnTick();
    EXPECT_EQ(Lives().Lives(), 4) << "exactly 20 minutes: no life on the tick";
    // One sixtieth of a minute is one second, enough to pass the strict comparison.
    AdvanceMinutes(1.0 / 60.0);
    seen.clear();
    Lives().OnTick();
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"awarded", "updated"}));
    // The timer restarts at now and not at the moment the life fell due, so the extra second is
    // not carried over.
    EXPECT_EQ(Lives().RegenerationPrevious, Now());
}

TEST_F(LivesDataTest, TickThroughTheRegistryAddsAtMostOneLifePerTick) {
    LoadAll();
    Lives().SetLives(1);
    // Ninety minutes hold four whole periods, yet a tick awards a single life and restarts the
    // timer; only loading catches up on several periods at once.
    AdvanceMinutes(90);
    host->StartCoroutine(DataSourceHandler::Tick());
    EXPECT_EQ(Lives().Lives(), 2);
    Step(10);
    EXPECT_EQ(Lives().Lives(), 2) << "the timer restarted at the first award";
}

TEST_F(LivesDataTest, ConsumeRestartsTheTimerOnlyFromFull) {
    LoadOne(Lives());
    // Moving the clock off the load time lets the check tell a timer restarted by ConsumeLife from
    // the one set while loading.
    AdvanceMinutes(3);
    Lives().ConsumeLife();
    EXPECT_EQ(Lives().Lives(), 4);
    EXPECT_EQ(Lives().RegenerationPrevious, Now());
    const auto timer = Lives().RegenerationPrevious;
    AdvanceMinutes(5);
    Lives().ConsumeLife();
    EXPECT_EQ(Lives().Lives(), 3);
    // Consuming below the maximum leaves the timer alone, so the 5 minutes already waited still
    // count towards the next life.
    EXPECT_EQ(Lives().RegenerationPrevious, timer);
    EXPECT_EQ(seen, (std::vector<std::string>{"consumed", "updated", "consumed", "updated"}));
    EXPECT_EQ(Prefs::GetInt("VLData_LifeCount"), 3);
}

TEST_F(LivesDataTest, DepositAndRestoreRespectTheMaximum) {
    LoadOne(Lives());
    Lives().DepositLife(1);
    EXPECT_TRUE(seen.empty()) << "at 5 lives a deposit does nothing";
    Lives().SetLives(4);
    // 4 plus 3 would be 7; the deposit is cut to the maximum of 5.
    Lives().DepositLife(3);
    EXPECT_EQ(Lives().Lives(), 5);
    Lives().SetLives(4);
    seen.clear();
    Lives().RestoreLife();
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"awarded"})) << "restore raises no OnLivesUpdated";
    seen.clear();
    Lives().RestoreLife();
    EXPECT_TRUE(seen.empty());
}

TEST_F(LivesDataTest, UnlimitedPeriodsStartExtendAndStopConsumption) {
    LoadOne(Lives());
    // Starting below the maximum shows that the first activation also fills the lives up.
    Lives().SetLives(2);
    seen.clear();
    Lives().AddInfinityTime(TimeSpan::FromHours(1));
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_EQ(Lives().InfinityCutoff(), Now() + TimeSpan::FromHours(1));
    EXPECT_EQ(seen, (std::vector<std::string>{"updated", "updated"})) << "a first activation raises it twice";
    // During an unlimited period ConsumeLife takes nothing.
    Lives().ConsumeLife();
    EXPECT_EQ(Lives().Lives(), 5);
    AdvanceMinutes(50);
    Lives().AddInfinityTime(TimeSpan::FromHours(1));
    // Ten minutes of the first hour are left, and the new hour is added to them and not counted
    // from now: 10 + 60 = 70.
    EXPECT_EQ(Lives().InfinityRemaining(), TimeSpan::FromMinutes(70));
    // This puts the cutoff exactly at now, and a cutoff equal to now already counts as ended.
    Lives().ReduceInfinityTime(TimeSpan::FromMinutes(70));
    EXPECT_FALSE(Lives().LivesInfinity());
    EXPECT_EQ(Prefs::GetString("VLData_LifeTimeInfinityCutoff"), Now().ToString());
}

TEST_F(LivesDataTest, TimesFollowTheDataClockSource) {
    LoadOne(Lives());
    Lives().AddInfinityTime(TimeSpan::FromMinutes(30));
    // An hour after the start, a period of 30 minutes is 30 minutes over; the remaining time goes
    // negative and is not held at zero.
    Engine::Clock::SetFixed(START + 3600, 0);
    EXPECT_FALSE(Lives().LivesInfinity());
    EXPECT_EQ(Lives().InfinityRemaining(), -TimeSpan::FromMinutes(30));
    Engine::Clock::SetFixed(START, 0);
    // Turning the clock back makes the period active again, because the state is worked out from
    // the cutoff and the clock on each call and no end is recorded.
    EXPECT_TRUE(Lives().LivesInfinity());
}
