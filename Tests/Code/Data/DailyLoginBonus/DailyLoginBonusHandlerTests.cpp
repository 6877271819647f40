/*
 * Follows the daily login bonus from the saved state to the screen that pays it. When a hub is
 * created, the handler compares the current day with the stored origin, counts at most one new
 * day, saves it as unpaid and puts a routine for it in the settlement queue. The day stays open
 * until MarkDayPaid, and later hubs offer it again. The tests set the clock and the main level,
 * call LoadAll to stand for a process start, and raise hubs. The last test runs the routine itself
 * against a fake screen.
 */
#include <gtest/gtest.h>

#include "Code/Data/DailyLoginBonus/DailyLoginBonusHandler.h"
#include "Code/Data/DailyLoginBonus/DailyLoginBonusProgressionRoutine.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Promotions/PeripheryFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using Velmora::Engine::Log;
using Velmora::Engine::LogLevel;
using Velmora::Engine::Prefs;

namespace {

class DailyLoginBonusTest : public Tests::PeripheryFixture {
protected:
    // One entry for each routine taken from the queue. This counts offers, not days: an unpaid day
    // offered by two hubs appears twice.
    struct Granted {
        int local, global;
    };

    // A hub's creation as the daily check hears it. The day's routine waits in the settlement queue; it is
    // read and destroyed here, as a hub that went before its screen closed would leave it, so the next hub
    // finds the day unpaid with no routine waiting.
    void RaiseHubCreated() {
        PeripheryFixture::RaiseHubCreated();
        for (const auto& entry : Settlement::SettlementQueue::Scheduled()) {
            // The queue can still list a routine that was destroyed after an earlier hub. Its
            // handle then gives null, and skipping it keeps that offer from being recorded again.
            Routine* routine = entry.routine.Get();
            if (!routine) continue;
            auto* day = dynamic_cast<DailyLoginBonusProgressionRoutine*>(routine);
            // A failed assertion in a helper leaves the helper and not the test, so the calling
            // test goes on and may report further failures.
            ASSERT_NE(day, nullptr);
            EXPECT_EQ(entry.priority, DailyLoginBonusHandler::DAY_SETTLEMENT_PRIORITY);
            // The streaks are copied before the owner is destroyed, as the routine goes with it.
            granted.push_back({day->LocalStreak, day->GlobalStreak});
            Engine::SceneObject::Destroy(&routine->Owner());
        }
        // Counted afresh from the whole captured log on each call; without the reset, lines from
        // earlier hubs would be added again.
        transitionsDisabled = 0;
        for (const auto& line : Log::Captured())
            if (line.text == "HubView.DisableSettlementRoutine<HubViewLevelTransitionRoutine>()") ++transitionsDisabled;
    }
    void TearDown() override {
        Configuration::DailyLoginBonusConfig::SetLoaderForTests(nullptr);
        PeripheryFixture::TearDown();
    }
    DailyLoginBonusHandler& Handler() { return DataSource::OfType<DailyLoginBonusHandler>(); }

    std::vector<Granted> granted;
    int transitionsDisabled = 0;
};

} // namespace

TEST_F(DailyLoginBonusTest, FirstHubAtLevelFourGrantsDayOneAndTheNextDayFromMidnight) {
    SetTime(2026, 3, 10, 9, 0);
    LoadAll();
    SetMainLevelNumber(4);
    SetTime(2026, 3, 10, 15, 0);
    RaiseHubCreated();
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].local, 1);
    EXPECT_EQ(granted[0].global, 1);
    EXPECT_EQ(Handler().TotalStreak(), 1);
    // The hub's level transition is switched off when a bonus day is waiting.
    EXPECT_EQ(transitionsDisabled, 1);
    EXPECT_TRUE(Log::Contains("[Login Bonus] local: 1 global: 1, total: 1"));
    // The origin is stored as the midnight of the granted day and not as the moment of the grant,
    // 15:00, so the next comparison is between calendar days.
    EXPECT_EQ(Prefs::GetString(DailyLoginBonusHandler::SAVE_ID_SESSION_ORIGIN), "2026-03-10 00:00:00");
    EXPECT_EQ(Prefs::GetInt(DailyLoginBonusHandler::SAVE_ID_GLOBAL_STREAK), 1);
    Handler().MarkDayPaid(); // the screen was claimed

    SetTime(2026, 3, 10, 23, 59);
    RaiseHubCreated();
    EXPECT_EQ(granted.size(), 1u) << "a second hub on the same day grants nothing";

    // One minute after the refused hub, and only nine hours after the first grant, a new day
    // counts. What matters is the date, not a span of 24 hours.
    SetTime(2026, 3, 11, 0, 0);
    RaiseHubCreated();
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[1].local, 2);
    EXPECT_EQ(Prefs::GetString(DailyLoginBonusHandler::SAVE_ID_SESSION_ORIGIN), "2026-03-11 00:00:00");
}

// Before the feature starts, the origin is only the load day's midnight; a process that lived past the next
// midnight used to grant day 1 (and start the feature) below main level 4.
TEST_F(DailyLoginBonusTest, BelowLevelFourAProcessLivingPastMidnightGrantsNothing) {
    SetTime(2026, 3, 10, 12, 0);
    LoadAll();
    SetMainLevelNumber(3);
    SetTime(2026, 3, 11, 1, 0);
    RaiseHubCreated();
    EXPECT_TRUE(granted.empty());
    EXPECT_FALSE(Prefs::HasKey(DailyLoginBonusHandler::SAVE_ID_SESSION_ORIGIN));
    EXPECT_EQ(Handler().TotalStreak(), 0);

    SetMainLevelNumber(4);
    // Reaching level four is enough to grant day one at the next hub, with no further midnight
    // needed.
    RaiseHubCreated();
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].global, 1);
}

TEST_F(DailyLoginBonusTest, AfterTenDaysAwayTheNextHubGrantsExactlyOneDayAndTheCountGoesOn) {
    // The origin lies eleven calendar days before the hub, with a total of five. Missed days are
    // neither added nor punished: the total becomes 6, not 16, and does not start again at 1.
    Prefs::SetString(DailyLoginBonusHandler::SAVE_ID_SESSION_ORIGIN, "2026-03-01 00:00:00");
    Prefs::SetInt(DailyLoginBonusHandler::SAVE_ID_GLOBAL_STREAK, 5);
    SetMainLevelNumber(10);
    SetTime(2026, 3, 12, 8, 30);
    LoadAll();
    RaiseHubCreated();
    Handler().MarkDayPaid();
    RaiseHubCreated();
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(Handler().TotalStreak(), 6);
    EXPECT_EQ(granted[0].local, 6);
    EXPECT_EQ(granted[0].global, 6);
}

// The day used to be counted and saved before any screen could pay it: a hub that closed first (or a
// process that ended) lost the day's chest. The day stays unpaid until the screen is claimed, and every
// later hub offers it again, as the same day, without counting another; a reload keeps the marker.
TEST_F(DailyLoginBonusTest, ACountedDayWhoseScreenNeverClosedIsOfferedAgainUntilPaid) {
    SetTime(2026, 3, 10, 9, 0);
    SetMainLevelNumber(4);
    LoadAll();
    RaiseHubCreated();
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_TRUE(Handler().DayUnpaid());
    EXPECT_EQ(Prefs::GetInt(DailyLoginBonusHandler::SAVE_ID_UNPAID_DAY), 1);

    SetTime(2026, 3, 10, 11, 0);
    // Loading again reads the state back from Prefs, so this shows that the unpaid marker was
    // saved and not merely held in memory.
    LoadAll(); // a new process
    EXPECT_TRUE(Handler().DayUnpaid());
    RaiseHubCreated();
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[1].local, 1);
    EXPECT_EQ(Handler().TotalStreak(), 1) << "offering again counts no day";
    EXPECT_TRUE(Log::Contains("[Login Bonus] day 1 not paid yet, offered again"));

    Handler().MarkDayPaid();
    EXPECT_EQ(Prefs::GetInt(DailyLoginBonusHandler::SAVE_ID_UNPAID_DAY), 0);
    RaiseHubCreated();
    EXPECT_EQ(granted.size(), 2u);

    // The next day is new and unpaid again; its fixed chest mark is its own.
    Handler().MarkFixedPayoutPaid();
    // The mark for the fixed chest is separate from the mark for the day. Counting a new day has
    // to clear it, as checked at the end, or the new day's fixed chest would look paid already.
    EXPECT_TRUE(Handler().FixedPayoutPaid());
    SetTime(2026, 3, 11, 8, 0);
    RaiseHubCreated();
    ASSERT_EQ(granted.size(), 3u);
    EXPECT_TRUE(Handler().DayUnpaid());
    EXPECT_FALSE(Handler().FixedPayoutPaid());
}

TEST_F(DailyLoginBonusTest, WeeklyAndThirtyDayCyclesFollowTheTotal) {
    struct Case {
        int total, local, global;
    };
    // The positions run from 1, so they equal (total - 1) % 7 + 1 and (total - 1) % 30 + 1. For a
    // total of 30 that gives 29 % 7 + 1 = 2 and 29 % 30 + 1 = 30; for 31 the longer cycle starts
    // over at 1 while the shorter one moves on to 3.
    for (const Case c : {Case{1, 1, 1}, Case{7, 7, 7}, Case{8, 1, 8}, Case{30, 2, 30}, Case{31, 3, 1}, Case{60, 4, 30}}) {
        Handler().SetTotalStreak(c.total);
        EXPECT_EQ(Handler().LocalStreak(), c.local) << c.total;
        EXPECT_EQ(Handler().GlobalStreak(), c.global) << c.total;
    }
    // A negative total is raised to zero.
    Handler().SetTotalStreak(-4);
    EXPECT_EQ(Handler().TotalStreak(), 0);
}

TEST_F(DailyLoginBonusTest, LoadReadsTheSavedStateAndFallsBackToTodaysMidnight) {
    Prefs::SetString(DailyLoginBonusHandler::SAVE_ID_SESSION_ORIGIN, "not a date");
    Prefs::SetInt(DailyLoginBonusHandler::SAVE_ID_GLOBAL_STREAK, -3);
    SetTime(2026, 3, 10, 15, 45);
    LoadAll();
    // Text that is no date falls back to midnight of the current day, not to 15:45, and the
    // negative total is read as zero. The stored text stays as it is until a day is counted.
    EXPECT_EQ(Handler().SessionOrigin(), Engine::DateTime(2026, 3, 10));
    EXPECT_EQ(Handler().TotalStreak(), 0);
    EXPECT_EQ(Prefs::GetString(DailyLoginBonusHandler::SAVE_ID_SESSION_ORIGIN), "not a date") << "loading writes nothing";
}

TEST_F(DailyLoginBonusTest, InitialiseRefusesAMissingAssetAndAFixedPayoutPastDayThirty) {
    Configuration::DailyLoginBonusConfig::SetLoaderForTests([] { return nullptr; });
    try {
        Handler().Initialise();
        FAIL() << "expected a throw";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "failed to resolve expected DailyLoginBonusConfig asset reference at: "
                               "'Resources/Configuration/[config] DailyLoginBonus'");
    }
    // The null-returning override must go before the next LoadAsset, which would otherwise return
    // null again.
    Configuration::DailyLoginBonusConfig::SetLoaderForTests(nullptr);
    const auto packaged = Configuration::DailyLoginBonusConfig::LoadAsset();
    ASSERT_NE(packaged, nullptr);
    Configuration::DailyLoginBonusConfig::SetLoaderForTests([packaged] {
        // Each load gets its own copy, so the packaged configuration that the lambda holds is left
        // unchanged.
        auto c = std::make_shared<Configuration::DailyLoginBonusConfig>(*packaged);
        // Day 10 is allowed and day 31 is one past the cycle of 30. Such a day could not be
        // reached, since the position returns to 1 after 30.
        c->m_FixedChestPayouts = {10, 31};
        c->m_FixedChests = {nullptr, nullptr};
        return c;
    });
    try {
        Handler().Initialise();
        FAIL() << "expected a throw";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Global payout exceeds max day of: 30");
    }
}

TEST_F(DailyLoginBonusTest, RepeatedInitialisationKeepsOneDailyCheck) {
    SetMainLevelNumber(4);
    LoadAll();
    // If each call added another check, one hub could handle the same day more than once; the
    // single entry in granted shows that it does not.
    Handler().Initialise();
    Handler().Initialise();
    RaiseHubCreated();
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_EQ(Handler().TotalStreak(), 1);
}

TEST_F(DailyLoginBonusTest, ShippedConfigHasSevenChestsAndFixedDaysInsideTheCycle) {
    auto config = Configuration::DailyLoginBonusConfig::LoadAsset();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->DailyPayouts().size(), 7u);
    for (const auto& chest : config->DailyPayouts()) EXPECT_TRUE(chest && chest->RewardCount() > 0);
    for (const auto& payout : config->FixedPayouts()) {
        EXPECT_LE(payout.Day, DailyLoginBonusHandler::GLOBAL_STREAK_LENGTH);
        EXPECT_NE(payout.Reward, nullptr);
    }
    // A chest list shorter than the day list pairs the extra day with no chest instead of reading past it.
    config->m_FixedChestPayouts.push_back(20);
    // The pairs come from the two lists at the time of the call, so the day added above shows up
    // without another load.
    ASSERT_EQ(config->FixedPayouts().size(), 3u);
    EXPECT_EQ(config->FixedPayouts()[2].Reward, nullptr);
}

TEST_F(DailyLoginBonusTest, ProgressionRoutineOpensTheScreenAndFinishesWhenItAndTheAnimatorAreDone) {
    Engine::Handle<Engine::SceneObject> screen;
    int openedGlobal = 0, openedLocal = 0;
    // A fake screen whose answers are set from outside, so the test can decide what opening
    // returns and how long the animation lasts.
    struct Screen : IDailyLoginBonusScreen {
        std::function<ViewHandle(int, int)> open;
        std::function<std::shared_ptr<Engine::IWaitCondition>()> animator;
        ViewHandle Open(int global, int local) override { return open(global, local); }
        std::shared_ptr<Engine::IWaitCondition> PayoutAnimatorCompletion() override { return animator(); }
    };
    auto fake = std::make_unique<Screen>();
    // The reference is taken before the pointer is moved away, because the test still has to set
    // both functions on the object.
    Screen& bonusScreen = *fake;
    IDailyLoginBonusScreen::SetCurrent(std::move(fake));
    bonusScreen.open = [&](int global, int local) {
        openedGlobal = global;
        openedLocal = local;
        screen = Engine::SceneObject::Create("DailyLoginBonusView");
        return screen;
    };
    bool animating = true;
    struct Flag : Engine::IWaitCondition {
        bool* flag;
        // Holds a pointer to the test's own variable, so changing that variable ends the wait
        // without touching the condition object.
        explicit Flag(bool* f) : flag(f) {}
        bool KeepWaiting() override { return *flag; }
    };
    bonusScreen.animator = [&] { return std::make_shared<Flag>(&animating); };

    // Create takes the local streak first and Open takes the global one first. The values 3 and 10
    // differ so that a swap between the two would show.
    auto* routine = DailyLoginBonusProgressionRoutine::Create(3, 10);
    // Fetched before Begin, so that completion can be followed without using the routine pointer
    // once it is running.
    const auto done = routine->CompletionState();
    routine->Begin();
    Step(3);
    EXPECT_EQ(openedGlobal, 10);
    EXPECT_EQ(openedLocal, 3);
    EXPECT_FALSE(*done);
    // Destroying the object that Open returned is how the screen counts as closed. That meets one
    // of two conditions; the routine also waits until the animator has finished.
    Engine::SceneObject::Destroy(screen.Get());
    Step(3);
    EXPECT_FALSE(*done) << "waits for the payout animation";
    animating = false;
    Step(2);
    EXPECT_TRUE(*done);
}
