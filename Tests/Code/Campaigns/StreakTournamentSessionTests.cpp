/*
 * Plays a real level with the tournament running and follows the points from single clears to the
 * player's saved score. A tracker in the level's scene starts at 1 and adds each clear's place in
 * the streak, while a widget shows the points on pooled labels. Undo takes points back from the
 * tracker. The tournament receives the total only when the level is won inside the window, and
 * then prepares the routine with which the next hub shows the gain.
 */
#include <gtest/gtest.h>

#include "Code/App/CampaignSetup.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentScoringTracker.h"
#include "Code/Campaigns/StreakTournament/Views/HubViewStreakTournamentProgressionRoutine.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentScoringRenderingWidget.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewRewardPreviewPopup.h"
#include "Engine/Platform/Clock.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"

namespace Velmora::Tests {
namespace {

using Data::Campaign::GameplayCampaignHandler;
using Data::Campaign::StreakTournamentCampaign;

// The session fixture's level (5, 6, 7 of hearts over a 4 of clubs: one streak of three) with the
// tournament counting: a window of two hours from 10:00 on 2026-03-10, the clock at 10:30.
class StreakTournamentSessionTest : public SessionFixture {
protected:
    static constexpr double T_1030 = 1773138600.0;

    void SetUp() override {
        // The campaigns' templates (the score layer among them), as the game registers them at start-up.
        RegisterCampaigns();
        SessionFixture::SetUp();
        GameplayCampaignHandler::ResetForTests();
        // The clock is set before the tournament is initialised and activated, because both depend
        // on the time: 10:30 lies inside the window of 10:00 to 12:00.
        Engine::Clock::SetFixed(T_1030, 0);
        tournament = GameplayCampaignHandler::FetchCampaignOfType<StreakTournamentCampaign>();
        tournament->ApplyRemoteConfig(
            R"({"MinLevelRequirement":1,"ActivationDate":"2026-03-10","ActivationTime":"10:00:00","Duration":7200,"Interval":86400,"ClaimPeriod":3600})");
        tournament->Initialise();
        ASSERT_TRUE(GameplayCampaignHandler::CampaignActivationAvailable<StreakTournamentCampaign>());
        GameplayCampaignHandler::ActivateCampaign<StreakTournamentCampaign>();
        tournament->SetIntroduced(true);
        // Checks the whole set of conditions for counting a level before any test starts one, and
        // prints the campaign's own reason if one fails.
        ASSERT_TRUE(tournament->CampaignBehaviourAvailable()) << tournament->DebugCampaignBehaviourAvailable().second;
    }
    void TearDown() override {
        GameplayCampaignHandler::ResetForTests();
        Engine::Clock::ResetOverride();
        SessionFixture::TearDown();
    }
    // Looked up again on each call instead of being kept. It is null while the scene has no
    // tracker, which Showing and PoolSize treat as no labels.
    static UI::StreakTournamentScoringTracker* Tracker() {
        return Engine::SceneManager::FindComponent<UI::StreakTournamentScoringTracker>(true);
    }
    // The texts of the score labels playing now, in pool order.
    static std::vector<std::string> Showing() {
        std::vector<std::string> out;
        if (auto* widget = Tracker() ? Tracker()->Widget() : nullptr)
            for (const auto& r : widget->Renderers())
                if (r && !r->Available()) out.push_back(r->Text());
        return out;
    }
    // Counts idle labels as well as playing ones, so a number that stays the same means that
    // labels are being reused.
    static size_t PoolSize() { return Tracker() && Tracker()->Widget() ? Tracker()->Widget()->Renderers().size() : 0; }

    StreakTournamentCampaign* tournament = nullptr;
};

// The three clears are worth 1, 2 and 3, which with the starting 1 makes 7. Undoing the second
// clear takes the tracker from 4 back to 2, and clearing that card again must earn 2 and not 3, as
// the streak went back with it.
TEST_F(StreakTournamentSessionTest, StreakClearsScoreTheirPlaceInTheStreakUndoTakesThemBackAndTheWinAddsThem) {
    StartLevelFromHub();
    ASSERT_NE(Tracker(), nullptr);
    EXPECT_EQ(Tracker()->StreakScore(), 1);  // a level starts at 1
    ASSERT_TRUE(ClearOne());
    EXPECT_EQ(Showing(), (std::vector<std::string>{"1"}));
    ASSERT_TRUE(ClearOne());
    EXPECT_EQ(Tracker()->StreakScore(), 1 + 1 + 2);
    // Two labels in quick succession take two entries of the pool.
    EXPECT_EQ(Showing(), (std::vector<std::string>{"1", "2"}));
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(Game::Undo::UndoHandler::Available());
    Game::Undo::UndoHandler::PerformUndo();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Tracker()->StreakScore(), 2) << "undo takes back exactly the second clear's points";
    // Lets the labels from before the undo finish, so that the next one is seen alone and has idle
    // entries to take.
    ASSERT_TRUE(StepUntil([] { return Showing().empty(); }, 120));
    ASSERT_TRUE(ClearOne());
    EXPECT_EQ(Showing(), (std::vector<std::string>{"2"})) << "the card cleared again scores its place again";
    ASSERT_TRUE(ClearOne());
    EXPECT_EQ(Tracker()->StreakScore(), 1 + 1 + 2 + 3);
    EXPECT_EQ(PoolSize(), 2u) << "idle labels are reused";

    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 120));
    EXPECT_EQ(tournament->UserScore(), 7);
    // The win writes the score to the store at once, so quitting before the next hub does not lose
    // it.
    EXPECT_EQ(Engine::Prefs::GetString(StreakTournamentCampaign::SAVE_ID_PARTICIPANT_ME), R"({"Name":"Me","Score":7})");
    auto* progression = tournament->ProgressionRoutine();
    ASSERT_NE(progression, nullptr);
    EXPECT_EQ(progression->ScoreCurrent(), 0);
    EXPECT_EQ(progression->ScoreTarget(), 7);
}

// One clear puts 1 + 1 = 2 points at stake, and the quit warning must show that number. The player
// then stays, and the window closes before the last two clears, so the win gives the tournament
// nothing.
TEST_F(StreakTournamentSessionTest, TheQuitWarningShowsThePointsAtStakeAndALevelWonAfterTheWindowAddsNothing) {
    StartLevelFromHub();
    ASSERT_TRUE(ClearOne());
    EXPECT_TRUE(tournament->Applicable());
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::PauseQuit());
    auto* widget = Engine::SceneManager::FindComponent<UI::StreakTournamentQuitConfirmationProgressLossWidget>(true);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Text(), "2");
    ASSERT_TRUE(SessionPopups::Dismiss());
    // The pause view has to be gone before play goes on with the next clears.
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::PauseView>() == nullptr; }, 60));

    // The window closes while the level is played: the win no longer counts.
    Engine::Clock::SetFixed(T_1030 + 2 * 3600, 0);
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 120));
    EXPECT_EQ(tournament->UserScore(), 0);
    // No routine means the next hub has no flight of points to show for this level.
    EXPECT_EQ(tournament->ProgressionRoutine(), nullptr);
}

TEST_F(StreakTournamentSessionTest, TheLevelSetUpShowsTheTournamentsPayoutOnlyWhileItCounts) {
    // Opens the hub, starts a level from it, counts the payout entries in the set-up and closes it
    // again, so that the second call does not find the first one's view. A missing view or preview
    // counts as 0.
    auto entries = [] {
        Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
        EXPECT_TRUE(Find("Hub")->Press("Play"));
        Step(2);
        auto* setup = SetupView();
        const size_t n = setup && setup->m_RewardsPreview ? setup->m_RewardsPreview->EntryLabels().size() : 0;
        if (setup) setup->CloseImmediate();
        Step(2);
        return n;
    };
    const size_t counting = entries();
    tournament->SetIntroduced(false);  // not introduced yet: the tournament does not count
    const size_t idle = entries();
    // Compares the two counts with each other and not with fixed numbers, so other entries in the
    // preview do not matter: the tournament must add exactly one.
    EXPECT_EQ(counting, idle + 1);
}

} // namespace
} // namespace Velmora::Tests
