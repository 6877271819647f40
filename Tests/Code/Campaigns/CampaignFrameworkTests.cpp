/*
 * Exercises the campaign life cycle mainly through the level climb: when its window opens, how it
 * is activated and saved, how start-up restores it and how the sweep ends it. Time comes from a
 * settable clock, and evaluating the availability condition computes a date range that is then
 * kept until the configuration is reset or the campaign ends. Flags and range are stored as
 * preference strings under one prefix per campaign. The tests change clock, configuration or
 * stored strings, run the start-up or sweep coroutine, and compare object, preferences and log.
 */
#include <gtest/gtest.h>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Promotions/PeripheryFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Campaign::GameplayCampaignHandler;
using Data::Campaign::HelpingHandCampaign;
using Data::Campaign::LevelClimbCampaign;
using Engine::DateTime;
using Engine::Prefs;

// Prefix of the level climb's preference keys. It is spelled out rather than taken from the
// campaign, so a renamed key, which would orphan existing saves, fails here.
constexpr const char* CLIMB = "VLData.Campaign.Velmora.Data.Campaign.LevelClimbCampaign";

// Holds the two campaigns under test and runs the handler's coroutines to their end on the
// fixture's host.
class CampaignFrameworkTest : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        // The reset comes before the fetches so that each test starts from blank campaigns, and
        // the log is cleared last so that set-up messages cannot satisfy a check.
        GameplayCampaignHandler::ResetForTests();
        climb = GameplayCampaignHandler::FetchCampaignOfType<LevelClimbCampaign>();
        helping = GameplayCampaignHandler::FetchCampaignOfType<HelpingHandCampaign>();
        Engine::Log::ClearCaptured();
    }
    void TearDown() override {
        GameplayCampaignHandler::ResetForTests();
        PeripheryFixture::TearDown();
    }
    // Steps the start-up coroutine until it is done, giving up after 200 steps. A failed ASSERT in
    // a helper leaves only the helper, so the calling test carries on.
    void RunInitialise() {
        auto h = host->StartCoroutine(GameplayCampaignHandler::Initialise(*host, nullptr));
        ASSERT_TRUE(StepUntil([&] { return h.Done(); }, 200));
        ASSERT_FALSE(h.Failed());
    }
    void RunSweep() {
        auto h = host->StartCoroutine(GameplayCampaignHandler::DeactivateInactiveCampaigns());
        ASSERT_TRUE(StepUntil([&] { return h.Done(); }, 50));
    }
    // The level climb active in its window that holds 2022-01-08 12:00, saved.
    void ActivateClimbInWindow() {
        // By default a window lasts 2 days and is followed by a gap of 4, starting on 1 January at
        // 10:00. The second window therefore runs from the 7th to the 9th at 10:00.
        SetTime(2022, 1, 8, 12, 0);
        ASSERT_TRUE(GameplayCampaignHandler::CampaignActivationAvailable<LevelClimbCampaign>());
        GameplayCampaignHandler::ActivateCampaign<LevelClimbCampaign>();
        ASSERT_TRUE(climb->Active());
    }

    // Borrowed from the handler and not deleted here; the campaign objects outlive the test.
    LevelClimbCampaign* climb = nullptr;
    HelpingHandCampaign* helping = nullptr;
};

TEST_F(CampaignFrameworkTest, RegistryHoldsTheFourCampaignsInOrderWithOnlyTheTwoWindowedOnesAvailable) {
    const auto& all = GameplayCampaignHandler::Campaigns();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->PrettyTypeName(), "TreasureHuntCampaign");
    EXPECT_EQ(all[1], climb);
    EXPECT_EQ(all[2]->PrettyTypeName(), "StreakTournamentCampaign");
    EXPECT_EQ(all[3], helping);
    EXPECT_EQ(climb->SAVE_ID_ACTIVE_STATE(), std::string(CLIMB) + ".Active");
    // A moment inside the climb's window, so the two refusals below do not come from a badly
    // chosen date.
    SetTime(2022, 1, 8, 12, 0);
    EXPECT_FALSE(all[0]->AvailabilityCondition().Evaluate());
    EXPECT_FALSE(all[2]->AvailabilityCondition().Evaluate());
    EXPECT_TRUE(climb->AvailabilityCondition().Evaluate());
}

TEST_F(CampaignFrameworkTest, WindowIsTheOneHoldingNowOrTheNextAndStaysInForce) {
    struct Case {
        int day, hour;
        DateTime start, end;
        bool open;
    };
    // Starts are 6 days apart, 2 open and 4 closed: the 1st, the 7th, the 13th. At noon on the 5th
    // the first window is over, so the range is already that of the 7th, though not yet open.
    const Case cases[] = {
        {1, 9, DateTime(2022, 1, 1, 10, 0, 0), DateTime(2022, 1, 3, 10, 0, 0), false},  // before the anchor
        {2, 12, DateTime(2022, 1, 1, 10, 0, 0), DateTime(2022, 1, 3, 10, 0, 0), true},
        {3, 10, DateTime(2022, 1, 1, 10, 0, 0), DateTime(2022, 1, 3, 10, 0, 0), true},  // exactly the end
        {5, 12, DateTime(2022, 1, 7, 10, 0, 0), DateTime(2022, 1, 9, 10, 0, 0), false}, // between two windows
        {8, 12, DateTime(2022, 1, 7, 10, 0, 0), DateTime(2022, 1, 9, 10, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // A computed range stays in force, so without this reset every later case would still see
        // the first window.
        climb->ResetConfiguration();
        SetTime(2022, 1, c.day, c.hour, 0);
        // Evaluate must run before the two range checks, since it is what computes the range.
        EXPECT_EQ(climb->AvailabilityCondition().Evaluate(), c.open);
        EXPECT_EQ(climb->AvailabilityCondition().Range().ActivationDateTime, c.start);
        EXPECT_EQ(climb->AvailabilityCondition().Range().DeactivationDateTime, c.end);
    }
    // The range computed between two windows stays in force as the clock moves into it, and years on the
    // closed form lands in the right window at once.
    EXPECT_TRUE(Engine::Log::Contains("[LevelClimbCampaign] LevelClimbCampaign.AvailabilityCondition.PrepareCondition(date_activation: "));
    climb->ResetConfiguration();
    SetTime(2022, 1, 3, 10, 0);
    EXPECT_TRUE(climb->AvailabilityCondition().Evaluate());
    // At the exact end both answers are true: the window still counts as available, and the
    // campaign already counts as ended.
    EXPECT_TRUE(climb->Ended());
    climb->ResetConfiguration();
    SetTime(2122, 1, 1, 0, 0);
    climb->AvailabilityCondition().Evaluate();
    const auto& range = climb->AvailabilityCondition().Range();
    EXPECT_LE(DateTime(2122, 1, 1), range.DeactivationDateTime);
    // Starts come every 6 days, so the next one lies less than 6 days after 1 January.
    EXPECT_LT(range.ActivationDateTime, DateTime(2122, 1, 7));
    EXPECT_EQ(range.DeactivationDateTime - range.ActivationDateTime, Engine::TimeSpan::FromDays(2));
    // The distance from the first start must be a whole number of 6-day periods; any remainder
    // would mean the windows had drifted.
    EXPECT_EQ((range.ActivationDateTime - DateTime(2022, 1, 1, 10, 0, 0)).Ticks() % Engine::TimeSpan::FromDays(6).Ticks(), 0);
}

TEST_F(CampaignFrameworkTest, LevelBelowTheRequirementIsNeverAvailableAndLeavesTheRangeUnset) {
    climb->ApplyRemoteConfig(R"({"MinLevelRequirement":5,"ActivationDate":"2022-01-01","ActivationTime":"10:00:00","Duration":172800,"Interval":345600})");
    SetTime(2022, 1, 2, 12, 0);
    SetMainLevelNumber(4);
    EXPECT_FALSE(climb->AvailabilityCondition().Evaluate());
    // The level is checked before the dates, so a refusal on level computes no range.
    EXPECT_FALSE(climb->AvailabilityCondition().Range().IsSet());
    // The requirement is inclusive: level 5 meets a minimum of 5.
    SetMainLevelNumber(5);
    EXPECT_TRUE(climb->AvailabilityCondition().Evaluate());
}

TEST_F(CampaignFrameworkTest, ConfigurationThatCannotBeUsedFallsBackToTheDefaultsWithALogLine) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // "[1,2]" is well-formed JSON but not an object, and is refused with the same message. The
    // last row leaves out both durations, which is treated like a value that is not positive.
    const Case cases[] = {
        {"{ not json", "is not valid JSON"},
        {"[1,2]", "is not valid JSON"},
        {R"({"ActivationDate":"someday","ActivationTime":"10:00:00","Duration":60,"Interval":60})",
         "failed to parse ConfigurationModel.ActivationDate.. someday is not a valid date"},
        {R"({"ActivationDate":"2023-01-01","ActivationTime":"noon","Duration":60,"Interval":60})",
         "failed to parse ConfigurationModel.ActivationTime.. noon is not a valid time"},
        {R"({"ActivationDate":"2023-01-01","ActivationTime":"10:00:00","Duration":0,"Interval":60})", "must be positive"},
        {R"({"ActivationDate":"2023-01-01","ActivationTime":"10:00:00","Duration":60,"Interval":-5})", "must be positive"},
        {R"({"ActivationDate":"2023-01-01","ActivationTime":"10:00:00"})", "must be positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Several rows expect the same message, so an earlier row's line must not count for this
        // one.
        Engine::Log::ClearCaptured();
        climb->ApplyRemoteConfig(c.text);
        EXPECT_TRUE(Engine::Log::Contains(c.logged, Engine::LogLevel::Error));
        // The defaults replace the whole model: even a row with a valid date and a Duration of 60
        // leaves nothing of itself behind.
        const auto& model = climb->AvailabilityCondition().Configuration();
        EXPECT_EQ(model.ActivationDate, "2022-01-01");
        EXPECT_EQ(model.Duration, 172800);
        EXPECT_EQ(model.Interval, 345600);
    }
    // A good text is taken; the window then follows it.
    climb->ApplyRemoteConfig(R"({"MinLevelRequirement":1,"ActivationDate":"2026-03-10","ActivationTime":"11:00:00","Duration":7200,"Interval":0})");
    // An Interval of 0 is accepted, unlike -5 above. The 7200 s from 11:00 end at 13:00, so the
    // window holds the clock's 12:00.
    EXPECT_EQ(climb->AvailabilityCondition().Configuration().Duration, 7200);
    EXPECT_TRUE(climb->AvailabilityCondition().Evaluate());  // the fixture's clock: 2026-03-10 12:00
    EXPECT_EQ(climb->AvailabilityCondition().Range().DeactivationDateTime, DateTime(2026, 3, 10, 13, 0, 0));
}

TEST_F(CampaignFrameworkTest, SaveWritesTheFlagsAndTheRangeOnceAndLoadRestoresThem) {
    climb->Save();
    EXPECT_EQ(Prefs::GetString(std::string(CLIMB) + ".Active"), "False");
    EXPECT_EQ(Prefs::GetString(std::string(CLIMB) + ".Introduced"), "False");
    // An inactive campaign saves its two flags but no range.
    EXPECT_FALSE(climb->SavedAvailabilityRange());

    ActivateClimbInWindow();
    climb->SetIntroduced(true);
    // No Save call is needed here: activating and setting the introduced flag each reach the
    // preferences.
    EXPECT_EQ(Prefs::GetString(std::string(CLIMB) + ".Active"), "True");
    EXPECT_EQ(Prefs::GetString(std::string(CLIMB) + ".Introduced"), "True");
    ASSERT_TRUE(climb->SavedAvailabilityRange());
    const std::string savedEnd = Prefs::GetString(std::string(CLIMB) + ".AvailabilityRange.Deactivation");

    // A new process: the campaign objects start blank and the start-up loads them.
    climb->SetActive(false);
    climb->ResetConfiguration();
    RunInitialise();
    // SetActive(false) changed only the object, so the stored "True" brings the campaign back.
    EXPECT_TRUE(climb->Active());
    EXPECT_TRUE(climb->Introduced());
    EXPECT_EQ(climb->DeactivationDateTime(), DateTime(2022, 1, 9, 10, 0, 0));
    // Loading must take over the stored end as it is and not compute and write another.
    EXPECT_EQ(Prefs::GetString(std::string(CLIMB) + ".AvailabilityRange.Deactivation"), savedEnd);
    EXPECT_TRUE(Engine::Log::Contains("[LevelClimbCampaign] Loaded AvailabilityRange(activation: "));
    EXPECT_FALSE(helping->Active());
}

TEST_F(CampaignFrameworkTest, UnreadableSavedRangeDeactivatesThatCampaignAndTheOthersStillLoad) {
    ActivateClimbInWindow();
    SetTime(2022, 5, 2, 12, 0);
    helping->Activate();
    ASSERT_TRUE(helping->Active());
    // Only the end is spoiled; the start stays readable, yet it is erased with the rest.
    Prefs::SetString(std::string(CLIMB) + ".AvailabilityRange.Deactivation", "garbled");
    climb->SetActive(false);
    helping->SetActive(false);
    RunInitialise();
    EXPECT_FALSE(climb->Active());
    EXPECT_FALSE(Prefs::HasKey(std::string(CLIMB) + ".Active"));
    EXPECT_FALSE(Prefs::HasKey(std::string(CLIMB) + ".AvailabilityRange.Activation"));
    EXPECT_TRUE(Engine::Log::Contains("failed to load expected activation or deactivation date time", Engine::LogLevel::Error));
    // The climb stands before the helping hand in the registry, so its failure comes first and
    // must not stop the loop.
    EXPECT_TRUE(helping->Active());
}

TEST_F(CampaignFrameworkTest, SweepDeactivatesAPassedWindowErasingItsKeysAndComputesTheNext) {
    ActivateClimbInWindow();
    climb->SetIntroduced(true);
    RunSweep();
    EXPECT_TRUE(climb->Active());  // still inside its window

    // 26 hours after the end on the 9th at 10:00, which is why the remaining time is negative.
    SetTime(2022, 1, 10, 12, 0);
    EXPECT_TRUE(climb->Ended());
    EXPECT_LT(climb->TimeRemaining().Ticks(), 0);
    int ended = 0;
    // The campaign outlives the test: its handler goes with the counter it counts into.
    const auto id = climb->OnCampaignEnded.Add([&](Data::Campaign::GameplayCampaign&) { ++ended; });
    RunSweep();
    climb->OnCampaignEnded.Remove(id);
    // Exactly one notice: the sweep inside the window ran before the handler was added, and this
    // one must not report twice.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(climb->Active());
    EXPECT_FALSE(climb->Introduced());
    for (const char* suffix : {".Active", ".Introduced", ".AvailabilityRange.Activation", ".AvailabilityRange.Deactivation"})
        EXPECT_FALSE(Prefs::HasKey(std::string(CLIMB) + suffix)) << suffix;
    // Ending the campaign also moves its range on by one period, from the 7th to the 13th.
    EXPECT_EQ(climb->AvailabilityCondition().Range().ActivationDateTime, DateTime(2022, 1, 13, 10, 0, 0));
}

TEST_F(CampaignFrameworkTest, ActiveCampaignLoadedWithoutARangeKeepsRunningInsideAWindowAndEndsBetweenWindows) {
    // Only the active flag is stored, so start-up has to work out the range from the clock.
    Prefs::SetString(std::string(CLIMB) + ".Active", "True");
    SetTime(2022, 1, 8, 12, 0);
    RunInitialise();
    EXPECT_TRUE(Engine::Log::Contains("[LevelClimbCampaign] no availability range saved .. "));
    EXPECT_TRUE(climb->Active());
    climb->Save();
    EXPECT_TRUE(climb->SavedAvailabilityRange());

    GameplayCampaignHandler::ResetForTests();
    Prefs::SetString(std::string(CLIMB) + ".Active", "true");
    // The 5th lies between the window that ended on the 3rd and the one starting on the 7th, so
    // the campaign cannot go on and its key is erased.
    SetTime(2022, 1, 5, 12, 0);
    RunInitialise();
    EXPECT_FALSE(climb->Active());
    EXPECT_FALSE(Prefs::HasKey(std::string(CLIMB) + ".Active"));
}

} // namespace
} // namespace Velmora::Tests
