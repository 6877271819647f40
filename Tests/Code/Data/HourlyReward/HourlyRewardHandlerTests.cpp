/*
 * Follows the hourly reward from the hub check that unlocks it, through its introduction, to
 * claims, payouts and the saved claim time. A fake introduction collects the completion callbacks
 * instead of showing anything, so a test decides when, or whether, an introduction finishes.
 * Progress is driven by setting the level and the clock and then raising the hub event. A level or
 * saved time that the load should see is set before LoadAll.
 */
#include <gtest/gtest.h>

#include "Code/Data/BalanceData.h"
#include "Code/Data/DailyLoginBonus/DailyLoginBonusProgressionRoutine.h"
#include "Code/Data/HourlyReward/HourlyRewardHandler.h"
#include "Code/Data/HourlyReward/IHourlyRewardIntroduction.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Promotions/PeripheryFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using Velmora::Data::Configuration::HourlyRewardConfig;
using Velmora::Engine::DateTime;
using Velmora::Engine::Log;
using Velmora::Engine::LogLevel;
using Velmora::Engine::Prefs;

namespace {

class HourlyRewardTest : public Tests::PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        Tests::FakeHourlyRewardIntroduction::Install().create = [this](std::function<void()> onCompleted) {
            introductions.push_back(std::move(onCompleted));
        };
        // The two default ranges.
        HourlyRewardConfig::SetLoaderForTests([] { return std::make_shared<HourlyRewardConfig>(); });
    }
    void TearDown() override {
        HourlyRewardConfig::SetLoaderForTests(nullptr);
        PeripheryFixture::TearDown();
    }
    HourlyRewardHandler& Handler() { return DataSource::OfType<HourlyRewardHandler>(); }
    static int Coins() { return BalanceData::GetBalance(BalanceType::Coins); }
    static Progression::ProgressionTagStatus IntroducedTag() {
        return ProgressionData::FetchProgressionTagStatus<Progression::HourlyRewardIntroduced>();
    }

    // One completion callback for each introduction asked for. The size counts the requests, and
    // calling an entry ends that introduction.
    std::vector<std::function<void()>> introductions;
};

} // namespace

TEST_F(HourlyRewardTest, ReachingLevelFiveTheNextHubMakesItClaimableAtOnceAfterTheIntroduction) {
    SetTime(2026, 3, 10, 14, 0);
    LoadAll();
    SetMainLevelNumber(4);
    RaiseHubCreated();
    EXPECT_TRUE(introductions.empty());
    EXPECT_FALSE(Handler().Claimable());

    // Unlocking sets the claim time to the current time, 14:00, rather than an hour later, so the
    // first reward can be claimed at once.
    SetMainLevelNumber(5);
    RaiseHubCreated();
    EXPECT_TRUE(Log::Contains("[HourlyReward] feature became available, starting timer"));
    EXPECT_TRUE(Handler().Claimable());
    EXPECT_EQ(Prefs::GetString(HourlyRewardHandler::SAVE_ID_CLAIM_AVAILABLE), "2026-03-10 14:00:00");
    ASSERT_EQ(introductions.size(), 1u);
    // Asking for the introduction is not enough; the tag changes only when its callback runs.
    EXPECT_EQ(IntroducedTag(), Progression::ProgressionTagStatus::Unreached);
    introductions[0]();
    EXPECT_EQ(IntroducedTag(), Progression::ProgressionTagStatus::Reached);

    RaiseHubCreated();
    EXPECT_EQ(introductions.size(), 1u) << "the check unsubscribes once the introduction has been seen";
}

// An introduction cut short (its claim time saved, the tag not yet reached) used to be gone for good, and
// the hub held its level transition back on every visit: it comes back on the next hub, and after a
// restart, while the tag is unreached.
TEST_F(HourlyRewardTest, AnInterruptedIntroductionComesBackOnTheNextHubAndAfterARestart) {
    SetTime(2026, 3, 10, 14, 0);
    SetMainLevelNumber(5);
    LoadAll();
    RaiseHubCreated();
    ASSERT_EQ(introductions.size(), 1u);
    RaiseHubCreated(); // the first hub went away before its introduction ran
    EXPECT_EQ(introductions.size(), 2u);
    ASSERT_TRUE(Prefs::HasKey(HourlyRewardHandler::SAVE_ID_CLAIM_AVAILABLE));
    Handler().Initialise(); // a new start, with the claim time saved
    RaiseHubCreated();
    EXPECT_EQ(introductions.size(), 3u);
    EXPECT_TRUE(Handler().Claimable());
    // Finishing the latest introduction is enough: the two earlier callbacks never run, yet the
    // next hub adds no fourth.
    introductions.back()();
    RaiseHubCreated();
    EXPECT_EQ(introductions.size(), 3u);
}

// The introduction is a routine of the hub's screens, made through the hub's set-up. Without it nothing
// is scheduled or kept: the tag stays unreached and the next hub asks again.
TEST_F(HourlyRewardTest, WithNoIntroductionRegisteredNothingIsScheduledAndTheNextHubAsksAgain) {
    // Takes away the fake that the fixture installed.
    Data::IHourlyRewardIntroduction::SetCurrent(nullptr);
    SetMainLevelNumber(5);
    LoadAll();
    RaiseHubCreated();
    EXPECT_TRUE(Log::Contains("[Hub] no hourly reward introduction yet"));
    for (const auto& waiting : Settlement::SettlementQueue::Scheduled()) // only the daily bonus's day
        EXPECT_NE(dynamic_cast<DailyLoginBonusProgressionRoutine*>(waiting.routine.Get()), nullptr);
    EXPECT_EQ(IntroducedTag(), Progression::ProgressionTagStatus::Unreached);
    // The claim time does not depend on the introduction, so the reward is open even though
    // nothing was shown.
    EXPECT_TRUE(Handler().Claimable());
    // Registering the fake again without a reload shows that the feature check stayed subscribed
    // after the hub that found no introduction.
    Tests::FakeHourlyRewardIntroduction::Install().create = [this](std::function<void()> onCompleted) {
        introductions.push_back(std::move(onCompleted));
    };
    RaiseHubCreated();
    EXPECT_EQ(introductions.size(), 1u);
}

// A repeated initialisation used to add the feature check a second time, so one hub scheduled two
// introductions.
TEST_F(HourlyRewardTest, RepeatedInitialisationSubscribesTheFeatureCheckOnce) {
    SetMainLevelNumber(5);
    LoadAll();
    // LoadAll has already initialised the handler once, so these calls make it three times in all,
    // and one hub must still ask for one introduction.
    Handler().Initialise();
    Handler().Initialise();
    RaiseHubCreated();
    EXPECT_EQ(introductions.size(), 1u);
}

TEST_F(HourlyRewardTest, AClaimPaysAndTheNextOneOpensAnHourAfterIt) {
    SetMainLevelNumber(5);
    // Stored before the load, which reads it. At 14:00 the reward has been open for an hour.
    Prefs::SetString(HourlyRewardHandler::SAVE_ID_CLAIM_AVAILABLE, "2026-03-10 13:00:00");
    SetTime(2026, 3, 10, 14, 0);
    LoadAll();
    ASSERT_TRUE(Handler().Claimable());
    const int before = Coins();
    Handler().Claim(false);
    EXPECT_EQ(Coins(), before + 2500);
    // The hour counts from the claim at 14:00, not from the earlier opening at 13:00, which would
    // give 14:00 again.
    EXPECT_EQ(Handler().ClaimAvailableTime(), DateTime(2026, 3, 10, 15, 0, 0));
    EXPECT_TRUE(Log::Contains("[HourlyReward] Save(next: 2026-03-10 15:00:00)"));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().Source, "hourly reward");

    // One second too early: the claim must log an error and pay nothing. The captured log is
    // cleared first so that the error found belongs to this claim.
    SetTime(2026, 3, 10, 14, 59, 59);
    Log::ClearCaptured();
    Handler().Claim(true);
    EXPECT_TRUE(Log::Contains("[HourlyReward] payout not claimable", LogLevel::Error));
    EXPECT_EQ(Coins(), before + 2500);

    // The opening time itself counts as claimable.
    SetTime(2026, 3, 10, 15, 0);
    EXPECT_TRUE(Handler().Claimable());
    // With the device clock set back, the claim lies further ahead and the countdown grows.
    SetTime(2026, 3, 10, 12, 0);
    EXPECT_EQ(Handler().ClaimTimeRemaining(), Engine::TimeSpan(3, 0, 0));
}

// Level 12 pays 3500, and the true argument doubles it to 7000.
TEST_F(HourlyRewardTest, ADoubledClaimAtLevelTwelvePaysSevenThousand) {
    SetMainLevelNumber(12);
    Prefs::SetString(HourlyRewardHandler::SAVE_ID_CLAIM_AVAILABLE, "2026-03-10 11:00:00");
    LoadAll();
    const int before = Coins();
    Handler().Claim(true);
    EXPECT_EQ(Coins(), before + 7000);
}

TEST_F(HourlyRewardTest, PayoutByLevelTakesTheFirstCoveringRange) {
    HourlyRewardConfig config;
    struct Case {
        int level, coins;
    };
    // The payout steps up between levels 10 and 11, and level 20 still gets the higher one. Levels
    // 0 and 25 get 2500 as well.
    for (const Case c : {Case{1, 2500}, Case{10, 2500}, Case{11, 3500}, Case{20, 3500}, Case{25, 2500}, Case{0, 2500}})
        EXPECT_EQ(config.CoinPayoutForLevel(c.level), c.coins) << c.level;
    // Each entry holds the coins, then the first and last level. Level 7 lies in both ranges, and
    // neither the larger payout nor the narrower range takes precedence.
    config.m_PayoutRanges = {{100, 1, 30}, {900, 5, 10}};
    EXPECT_EQ(config.CoinPayoutForLevel(7), 100) << "the range listed first wins";
}

TEST_F(HourlyRewardTest, LoadReadsTheSavedTimeAndFallsBackToAnHourFromNow) {
    SetMainLevelNumber(6);
    SetTime(2026, 3, 10, 12, 0);
    Prefs::SetString(HourlyRewardHandler::SAVE_ID_CLAIM_AVAILABLE, "2026-03-10 12:20:00");
    LoadAll();
    EXPECT_EQ(Handler().ClaimAvailableTime(), DateTime(2026, 3, 10, 12, 20, 0));

    // Text that is not a time must not break the load: the claim moves to 13:00, an hour after the
    // fixed 12:00, and the error quotes the stored text. Only this source is loaded again.
    Prefs::SetString(HourlyRewardHandler::SAVE_ID_CLAIM_AVAILABLE, "soon");
    LoadOne(Handler());
    EXPECT_EQ(Handler().ClaimAvailableTime(), DateTime(2026, 3, 10, 13, 0, 0));
    EXPECT_TRUE(Log::Contains("'soon'", LogLevel::Error));
}

TEST_F(HourlyRewardTest, AMissingAssetStopsInitialisation) {
    // A loader that returns null stands for an asset that cannot be found. Initialise must throw
    // rather than go on without a configuration.
    HourlyRewardConfig::SetLoaderForTests([] { return nullptr; });
    try {
        Handler().Initialise();
        FAIL() << "expected a throw";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "[HourlyReward] failed to resolve expected HourlyRewardConfig asset reference at: "
                               "'Resources/Configuration/[config] HourlyReward'");
    }
}
