/*
 * Checks the streak tournament's simulated rivals, its ranking, its saved form and its end. SetUp
 * activates a tournament at the opening of its window, which builds a roster of 19 rivals followed
 * by the player. A rival holds timed sessions and derives its score from the clock, while the
 * player holds a plain score, so moving the clock changes the standings without any play. The
 * state lives in Prefs: tests edit the saved keys directly and then run Reload to see how loading
 * reacts, or run Sweep to see whether an expired tournament is cleared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/StreakTournament/PlayerIdentityCatalogue.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Random/Random.h"
#include "Tests/Code/Promotions/PeripheryFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Campaign::GameplayCampaignHandler;
using Data::Campaign::StreakTournamentCampaign;
using Engine::DateTime;
using Engine::Prefs;
using Engine::TimeSpan;
using Rival = Data::Campaign::StreakTournamentParticipant::SimulatedParticipant;

// A window of two days from 2022-05-01 10:00 (the built-in one), the clock a day into it.
class StreakTournamentCampaignTest : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        GameplayCampaignHandler::ResetForTests();
        Data::Catalogue::PlayerIdentityCatalogue::ResetForTests();
        StreakTournamentCampaign::SetConfigForTests(nullptr);
        // Seeded before activation, because activation draws the rivals' names, scores and
        // timetables; a fixed seed gives the same roster on every run.
        Engine::Random::Seed(77);
        tournament = GameplayCampaignHandler::FetchCampaignOfType<StreakTournamentCampaign>();
        // The window's very first moment, which already has to count as open. The opening sessions
        // are expected to start at this time too.
        SetTime(2022, 5, 1, 10, 0);
        ASSERT_TRUE(GameplayCampaignHandler::CampaignActivationAvailable<StreakTournamentCampaign>());
        GameplayCampaignHandler::ActivateCampaign<StreakTournamentCampaign>();
        ASSERT_TRUE(tournament->Active());
    }
    void TearDown() override {
        GameplayCampaignHandler::ResetForTests();
        PeripheryFixture::TearDown();
    }
    // Stands in for a restart. The active flag is cleared first, so an active tournament
    // afterwards can only have come from the saved state. Load is a coroutine and is stepped until
    // it is done.
    void Reload() {
        tournament->SetActive(false);
        auto h = host->StartCoroutine(tournament->Load(nullptr));
        ASSERT_TRUE(StepUntil([&] { return h.Done(); }, 10));
    }
    // Runs the handler's clean-up of campaigns to its end; it too is a coroutine, so its effects
    // may be checked only after this returns.
    void Sweep() {
        auto h = host->StartCoroutine(GameplayCampaignHandler::DeactivateInactiveCampaigns());
        ASSERT_TRUE(StepUntil([&] { return h.Done(); }, 20));
    }
    // Neither the index nor the cast is checked. Only 0 to 18 are valid on a full roster, as the
    // last entry is the player and not a simulated rival.
    Rival& RivalAt(int index) { return static_cast<Rival&>(*tournament->Participants()[static_cast<size_t>(index)]); }
    // Searches all captured lines for a substring. Clear the capture before the action under test,
    // or a line from earlier will match.
    static bool Logged(const std::string& text) {
        for (const auto& entry : Engine::Log::Captured())
            if (entry.text.find(text) != std::string::npos) return true;
        return false;
    }
    // Has to match the key the campaign saves under, counted from 0. With a wrong key the checks
    // that a record is gone would pass without proving anything.
    static std::string RivalKey(int i) { return "VLData.Campaign.StreakTournament.Participant[" + std::to_string(i) + "]"; }

    StreakTournamentCampaign* tournament = nullptr;
};

TEST_F(StreakTournamentCampaignTest, ActivationBuildsNineteenNamedRivalsAndMeWhoseScoresGrowFromTheirOpeningSession) {
    const auto& roster = tournament->Participants();
    ASSERT_EQ(roster.size(), 20u);
    EXPECT_EQ(tournament->User(), roster.back());
    EXPECT_EQ(roster.back()->Name, "Me");
    EXPECT_EQ(tournament->UserScore(), 0);
    EXPECT_EQ(Prefs::GetInt(StreakTournamentCampaign::SAVE_ID_CAPACITY), 20);
    std::set<std::string> names;
    const DateTime start(2022, 5, 1, 10, 0, 0), end(2022, 5, 3, 10, 0, 0);
    for (int i = 0; i < 19; ++i) {
        Rival& rival = RivalAt(i);
        names.insert(rival.Name);
        const auto& opening = rival.Sessions().front();
        EXPECT_EQ(opening.Start, start);
        EXPECT_EQ(opening.Duration, TimeSpan::FromMinutes(1));
        EXPECT_GE(opening.Score, 25);
        EXPECT_LE(opening.Score, 65);
        // Each regular session lasts 4 to 6 minutes a game and starts within the window give or take the
        // rival's time-zone shift.
        for (size_t s = 1; s < rival.Sessions().size(); ++s) {
            const auto& session = rival.Sessions()[s];
            const double games = session.Duration.TotalMinutes();
            // The value is in minutes, whatever the local is called. A session holds at least one
            // game, and the shortest game takes 4 minutes.
            EXPECT_GE(games, 4.0);
            // With the shifts, starts may fall from 03:00 on 1 May up to, but not including, 20:00
            // on 3 May.
            EXPECT_GE(session.Start, start - TimeSpan::FromHours(7));
            EXPECT_LT(session.Start, end + TimeSpan::FromHours(10));
        }
        // Before the start nothing (the walk stops at the opening session); half of the opening after 30 s
        // and all of it after 3 minutes, unless a shifted session has started already.
        EXPECT_EQ(rival.SimulatedScore(start - TimeSpan::FromSeconds(1)), 0);
        // A second session that has begun by 10:03 would add its own points to the sums below, so
        // such rivals are left out of the exact checks.
        if (rival.Sessions().size() == 1 || rival.Sessions()[1].Start > start + TimeSpan::FromMinutes(3)) {
            // The share is rounded down: an opening score of 25 gives 12 after half a minute.
            EXPECT_EQ(rival.SimulatedScore(start + TimeSpan::FromSeconds(30)), static_cast<int>(std::floor(opening.Score * 0.5f)));
            EXPECT_EQ(rival.SimulatedScore(start + TimeSpan::FromMinutes(3)), opening.Score);
        }
        EXPECT_LE(rival.SimulatedScore(start + TimeSpan::FromHours(1)), rival.SimulatedScore(end));
    }
    EXPECT_EQ(names.size(), 19u) << "every rival has a name of its own";
    int grown = 0;
    // Each comparison adds 0 or 1. Timetables are random and a rival may have little beyond its
    // opening session, so more than 10 of the 19 must grow, not all of them.
    for (int i = 0; i < 19; ++i) grown += RivalAt(i).SimulatedScore(end) > RivalAt(i).Sessions().front().Score;
    EXPECT_GT(grown, 10) << "the timetables add points over the window";
}

TEST_F(StreakTournamentCampaignTest, ARivalsScoreIsAFunctionOfTheClockWithAnEmptySessionCountedAsEnded) {
    Rival rival("Fixture");
    const DateTime t0(2022, 5, 1, 10, 0, 0);
    rival.AddSession({t0, TimeSpan::FromMinutes(1), 40});
    rival.AddSession({t0 + TimeSpan::FromHours(2), TimeSpan::FromMinutes(10), 100});
    rival.AddSession({t0 + TimeSpan::FromHours(3), TimeSpan::Zero(), 7});  // saved with no duration
    // A running session gives the elapsed part of its score. After 15 s that is 40 * 15 / 60 = 10;
    // at 2 h 5 min the first session's 40 is joined by 100 * 5 / 10 = 50, which makes 90. The last
    // session has no length to take a share of, so its 7 points count whole from its start: 40 +
    // 100 + 7 = 147.
    const struct {
        TimeSpan at;
        int score;
    } cases[] = {
        {TimeSpan::FromSeconds(-5), 0},
        {TimeSpan::FromSeconds(15), 10},
        {TimeSpan::FromMinutes(3), 40},
        {TimeSpan::FromHours(2) + TimeSpan::FromMinutes(5), 90},
        {TimeSpan::FromHours(2) + TimeSpan::FromMinutes(10), 140},  // ends exactly now: the full share
        {TimeSpan::FromHours(3), 147},                               // an empty session has ended as it began
        {TimeSpan::FromDays(1), 147},
    };
    for (const auto& c : cases) EXPECT_EQ(rival.SimulatedScore(t0 + c.at), c.score) << c.at.ToString();
    // Its record reads back into the same timetable.
    auto again = Rival::FromJson(rival.ToJson());
    ASSERT_TRUE(again);
    for (const auto& c : cases) EXPECT_EQ(again->SimulatedScore(t0 + c.at), c.score);
    EXPECT_NE(rival.ToJson().find("\"Duration\":\"00:10:00\""), std::string::npos);
    // 147 is the sum over all three sessions, so finding it would mean a computed total had been
    // written out.
    EXPECT_EQ(rival.ToJson().find("\"Score\":147"), std::string::npos) << "a rival saves sessions, not a score";
}

TEST_F(StreakTournamentCampaignTest, APlayerLevelWithARivalStandsBelowItWhileRankForScoreGivesTheRivalsPlace) {
    SetTime(2022, 5, 1, 10, 5);  // every rival has just its opening score
    const auto standings = tournament->FetchStandings();
    // Standings run from the highest score down, so index 9 is tenth place. The player still has 0
    // here and the rivals have at least 25, so this score belongs to a rival.
    const int tenth = standings[9]->Score();
    tournament->User()->SetScore(tenth);
    // Fetched again because the list above was ordered before the player's score changed.
    const auto after = tournament->FetchStandings();
    int firstWithScore = 0;
    while (after[static_cast<size_t>(firstWithScore)]->Score() > tenth) ++firstWithScore;
    // The two loops bound the group that shares the score. If a single rival has it, that rival is
    // at index 9 and the player at 10, so UserRanking gives 11 while RankForScore gives 10.
    int lastWithScore = firstWithScore;
    while (lastWithScore + 1 < 20 && after[static_cast<size_t>(lastWithScore + 1)]->Score() == tenth) ++lastWithScore;
    EXPECT_EQ(after[static_cast<size_t>(lastWithScore)], tournament->User());
    EXPECT_EQ(tournament->UserRanking(), lastWithScore + 1);
    EXPECT_EQ(tournament->RankForScore(tenth), firstWithScore + 1);
    // Everyone on the roster, the player included, is above 0 by now, yet the rank stays within
    // the 20 places.
    EXPECT_EQ(tournament->RankForScore(0), 20);
    EXPECT_EQ(tournament->RankForScore(100000), 1);
}

TEST_F(StreakTournamentCampaignTest, TheTournamentSavesAndLoadsBackWithTheSameScoresAndClampsItsLastRank) {
    tournament->User()->SetScore(37);
    tournament->SetQualified(true);
    // Moved before the scores are read, and not again until they are compared. With the same clock
    // on both sides, equal scores mean the rivals' sessions survived the round trip.
    SetTime(2022, 5, 2, 9, 0);
    std::vector<int> before;
    for (const auto& p : tournament->Participants()) before.push_back(p->Score());
    // Nothing in this test calls Save, so the player's record must already have been written by
    // the changes above.
    EXPECT_EQ(Prefs::GetString(StreakTournamentCampaign::SAVE_ID_PARTICIPANT_ME), R"({"Name":"Me","Score":37})");
    Reload();
    ASSERT_TRUE(tournament->Active());
    EXPECT_TRUE(tournament->Qualified());
    std::vector<int> after;
    for (const auto& p : tournament->Participants()) after.push_back(p->Score());
    EXPECT_EQ(after, before);
    EXPECT_EQ(tournament->User(), tournament->Participants().back());

    // A saved rank above the capacity is cut to 20, a negative one is raised to 0, and one in
    // between is kept.
    const struct {
        int saved, read;
    } ranks[] = {{35, 20}, {-3, 0}, {12, 12}};
    for (const auto& r : ranks) {
        Prefs::SetInt(StreakTournamentCampaign::SAVE_ID_LAST_RANK, r.saved);
        Reload();
        EXPECT_EQ(tournament->LastKnownRank(), r.read) << r.saved;
    }
}

TEST_F(StreakTournamentCampaignTest, TheSavedCapacityIsKeptSaneAndNeverOutgrowsTheNameCatalogue) {
    const int names = Data::Catalogue::PlayerIdentityCatalogue::TryCount();
    ASSERT_GE(names, 19);
    // Values below 2 or above 100 are not moved to the nearest limit but replaced by the default
    // of 20. 100 itself is accepted and then cut to the number of names plus one, since each rival
    // needs a name of its own and the player is called "Me".
    const struct {
        int saved, capacity;
    } cases[] = {{0, 20}, {1, 20}, {-4, 20}, {101, 20}, {12, 12}, {2, 2}, {100, names + 1}};
    for (const auto& c : cases) {
        Prefs::SetInt(StreakTournamentCampaign::SAVE_ID_CAPACITY, c.saved);
        EXPECT_EQ(tournament->TournamentCapacity(), c.capacity) << c.saved;
    }
    // Puts text under a key that is read as a number; this has to give the default as well.
    Prefs::SetString(StreakTournamentCampaign::SAVE_ID_CAPACITY, "lots");
    EXPECT_EQ(tournament->TournamentCapacity(), 20);
    // Without the key the rival records are counted, and the count is written back.
    Prefs::DeleteKey(StreakTournamentCampaign::SAVE_ID_CAPACITY);
    EXPECT_EQ(tournament->TournamentCapacity(), 20);
    EXPECT_EQ(Prefs::GetInt(StreakTournamentCampaign::SAVE_ID_CAPACITY), 20);
}

TEST_F(StreakTournamentCampaignTest, AnUnreadableRivalRecordEndsTheTournamentWithALogLineInsteadOfStoppingTheLoad) {
    const std::string damaged[] = {R"({"Name":"X","Sessions":[{"Start":"5/1/2022 whenever","Duration":"00:14:00","Score":3}]})",
                                   R"({"Name":"X","Sessions":[{"Start":"2022-05-01 10:00:00","Duration":"14 minutes","Score":3}]})",
                                   "not json"};
    for (const std::string& record : damaged) {
        // The previous pass ended the tournament, so each record needs a fresh one. Activation
        // writes the rival records, which is why the damage is done after it.
        GameplayCampaignHandler::ActivateCampaign<StreakTournamentCampaign>();
        ASSERT_TRUE(tournament->Active());
        Prefs::SetString(RivalKey(4), record);
        Engine::Log::ClearCaptured();
        Reload();
        EXPECT_FALSE(tournament->Active()) << record;
        EXPECT_FALSE(Prefs::HasKey(tournament->SAVE_ID_ACTIVE_STATE()));
        // Only record 4 was damaged. The intact ones are removed as well, so no half-readable
        // tournament is left in the saved data.
        EXPECT_FALSE(Prefs::HasKey(RivalKey(0)));
        EXPECT_TRUE(Logged("[StreakTournamentCampaign] the saved tournament cannot be read")) << record;
    }
}

TEST_F(StreakTournamentCampaignTest, AfterTheWindowAnUnqualifiedPlayerIsSweptAtOnceAndAQualifiedOneAfterTheClaimPeriod) {
    // 25 points are enough to qualify and 24 are not. The claim period is 48 hours with its end
    // excluded: 47 hours after the window the tournament is still there, at 48 it is gone.
    const struct {
        int score;
        int hoursAfterEnd;
        bool active;
    } cases[] = {{24, 0, false}, {25, 0, true}, {25, 47, true}, {25, 48, false}};
    for (const auto& c : cases) {
        SetTime(2022, 5, 1, 12, 0);
        GameplayCampaignHandler::ActivateCampaign<StreakTournamentCampaign>();
        tournament->User()->SetScore(c.score);
        tournament->Save();
        // Exactly two days after the opening, which already counts as past the window: the player
        // with 24 points is swept here with no extra hour.
        SetTime(2022, 5, 3, 10, 0);
        if (c.hoursAfterEnd) Engine::Clock::SetFixed(Engine::Clock::Now().unixSeconds + c.hoursAfterEnd * 3600.0, 0);
        Sweep();
        EXPECT_EQ(tournament->Active(), c.active) << c.score << " +" << c.hoursAfterEnd << "h";
    }
    // The cleared tournament's size stays for the next one.
    EXPECT_EQ(Prefs::GetInt(StreakTournamentCampaign::SAVE_ID_CAPACITY), 20);
    // The last case ends with the tournament cleared, so these keys must be gone by now.
    EXPECT_FALSE(Prefs::HasKey(StreakTournamentCampaign::SAVE_ID_PARTICIPANT_ME));
    EXPECT_FALSE(Prefs::HasKey(RivalKey(0)));
    // After a restart an inactive tournament has no player entry.
    Reload();
    // With no player entry the score reads 0 and the rank falls back to last place, 20, which is
    // the capacity that was kept.
    EXPECT_EQ(tournament->UserScore(), 0);
    EXPECT_EQ(tournament->UserRanking(), 20);
}

} // namespace
} // namespace Velmora::Tests
