#include <gtest/gtest.h>

#include <algorithm>

#include "Code/App/CampaignSetup.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentCampaignButton.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentInformationView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroduction.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroductionView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentResultsView.h"
#include "Code/Campaigns/StreakTournament/Views/HubViewStreakTournamentProgressionRoutine.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentStandingsView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentViewParticipantEntry.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonStreakTournamentIncrementWidget.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/LivesData.h"
#include "Code/UI/Views/QuickRewardView.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Services/AnalyticsStandIn.h"
#include "Engine/Random/Random.h"
#include "Tests/Code/UI/ViewTapping.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Campaign::GameplayCampaignHandler;
using Data::Campaign::StreakTournamentCampaign;
using UI::StreakTournamentCampaignButton;

// The hub at 12:00 on 2026-03-10 inside a tournament window from 11:00 to 13:00, with a claim period of
// one hour after it.
class StreakTournamentHubTest : public HubFixture {
protected:
    // Unix seconds for 12:00 UTC. The claim tests add 1.5 * 3600 and so land at 13:30, half an
    // hour after the window ends and half an hour before the claim period does.
    static constexpr double NOON = 1773144000.0;

    // Templates are registered first, then the base fixture runs, and only then is the handler
    // reset and the tournament fetched, so the pointer belongs to the state this test uses. The
    // config is applied before Initialise so that the tournament starts with this window.
    void SetUp() override {
        RegisterCampaigns();
        // The results open the quick reward screen, which the shop registers in the program.
        RegisterViewTemplate<UI::QuickRewardView>(&UI::QuickRewardView::BuildTemplate);
        HubFixture::SetUp();
        GameplayCampaignHandler::ResetForTests();
        // With a fixed seed the draws repeat from run to run, so a rank that a test asks for
        // cannot turn up in one run and be missing in the next.
        Engine::Random::Seed(5);
        tournament = GameplayCampaignHandler::FetchCampaignOfType<StreakTournamentCampaign>();
        // Times are in seconds: 7200 from 11:00 ends the window at 13:00, 3600 more ends the claim
        // period at 14:00, and 86400 brings the next window a day later.
        tournament->ApplyRemoteConfig(
            R"({"MinLevelRequirement":1,"ActivationDate":"2026-03-10","ActivationTime":"11:00:00","Duration":7200,"Interval":86400,"ClaimPeriod":3600})");
        tournament->Initialise();
    }
    void TearDown() override {
        GameplayCampaignHandler::ResetForTests();
        HubFixture::TearDown();
    }
    // Steps until a T is on the view stack and not closing. A view on its way out does not count,
    // so a wait started right after a close goes on to the next one. Running out of frames is not
    // reported here, which is why callers assert on the pointer.
    template <class T>
    static T* WaitFor(int frames = 200) {
        T* view = nullptr;
        StepUntil([&] { return UI::UIViewController::HasViewInStack<T>(view) && view && !view->Closing(); }, frames, DT);
        return view;
    }
    // The shelf looks a button up by its campaign type, so the downcast relies on the tournament's
    // button being the derived class. A button that is still hidden is found too, which the first
    // test needs. The result is null when the shelf has none.
    static StreakTournamentCampaignButton* Button() {
        UI::HubViewCampaignButton<StreakTournamentCampaign>* button = nullptr;
        UI::HubViewCampaignButtonShelf::TryFetchButton(button, true);
        return static_cast<StreakTournamentCampaignButton*>(button);
    }
    // A running tournament the player has qualified for, introduced, with the given score.
    void Qualify(int score) {
        // A failed ASSERT leaves only this helper, not the test that called it. Setting both flags
        // below skips the introduction and the 25-point qualification, so any score will do, even
        // 0.
        ASSERT_TRUE(GameplayCampaignHandler::CampaignActivationAvailable<StreakTournamentCampaign>());
        GameplayCampaignHandler::ActivateCampaign<StreakTournamentCampaign>();
        tournament->SetIntroduced(true);
        tournament->User()->SetScore(score);
        tournament->SetQualified(true);
    }
    // The score that puts the player at rank, found by walking up from 0.
    int ScoreForRank(int rank) {
        // The score is left on the player when the walk stops, and callers count on that: after
        // ScoreForRank(2) the player stands second without another SetScore. The first hit is also
        // the lowest score that gives the rank.
        for (int s = 0; s < 2000; ++s) {
            tournament->User()->SetScore(s);
            if (tournament->UserRanking() == rank) return s;
        }
        // No score below 2000 gave the rank. The player is left with 1999, so callers check for a
        // negative result before going on.
        return -1;
    }
    static int Coins() { return Data::BalanceData::GetBalance(Data::BalanceType::Coins); }
    // The hub runs its settlement steps one after the other and waits for a view they opened, so
    // closing the view lets the rest run. The wait's result is not checked; a hub that fails to
    // settle shows up in the caller's next expectations.
    void CloseAndSettle(UI::UIView* view, UI::HubView* hub) {
        view->Close();
        StepUntil([&] { return hub->Settled(); }, 600, DT);
    }

    // Fetched again in each SetUp; the fixture never deletes it.
    StreakTournamentCampaign* tournament = nullptr;
};

// Nothing here activates the tournament: opening the hub inside the window does. The introduction
// then shows at 0 of 25 points, and closing it marks the tournament introduced but not qualified,
// which brings the button out in its unqualified state.
TEST_F(StreakTournamentHubTest, TheFirstHubInTheWindowStartsAndIntroducesTheTournamentThenItsButtonShowsTheQualification) {
    UI::HubView* hub = OpenHub();
    ASSERT_TRUE(tournament->Active());
    EXPECT_EQ(tournament->Participants().size(), 20u);
    auto* intro = WaitFor<UI::StreakTournamentIntroductionView>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->ViewModel().ScoreEarned, 0);
    EXPECT_EQ(intro->Bar()->Text(), "0/25");
    ASSERT_NE(Button(), nullptr);
    EXPECT_FALSE(Button()->Owner().ActiveSelf()) << "out of sight until introduced";
    CloseAndSettle(intro, hub);
    EXPECT_TRUE(tournament->Introduced());
    EXPECT_FALSE(tournament->Qualified());
    ASSERT_TRUE(Button()->Owner().ActiveSelf());
    EXPECT_EQ(Button()->State(), StreakTournamentCampaignButton::RenderState::Unqualified);
    EXPECT_EQ(Button()->QualificationProgressLabel()->Text(), "0/25");

    // Unqualified, every later hub runs the qualification step: no count-up after a level without points.
    hub->CloseImmediate();
    // Gives the closed hub two frames to go before the next one opens.
    StepDt(2);
    hub = OpenHub();
    auto* again = WaitFor<UI::StreakTournamentIntroductionView>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ViewModel().ScoreEarned, 0);
    // With no points earned there is nothing to count up, so the payout must not play and no
    // unlimited lives are given.
    EXPECT_FALSE(again->Animator()->PayoutPlayed());
    CloseAndSettle(again, hub);
    // The standings follow the introduction only for a player who has qualified, and 0 points do
    // not.
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::StreakTournamentStandingsView>());
}

// Runs the qualification step on its own, from the bar's count to the callback. The order under
// test is count, payout, introduction closed, standings opened and closed, and only then the marks
// on the campaign.
TEST_F(StreakTournamentHubTest, PointsThatQualifyCountUpPayTheUnlimitedLivesOpenTheStandingsAndQualify) {
    GameplayCampaignHandler::ActivateCampaign<StreakTournamentCampaign>();
    ASSERT_TRUE(tournament->AvailabilityCondition().Evaluate());
    tournament->SetIntroduced(true);
    // 40 points with 30 of them just earned means 10 before the level, so the count starts below
    // the requirement of 25 and would run past it if it were not capped.
    tournament->User()->SetScore(40);
    // The routine a level that earned 30 points prepares, run by the hub as the qualification step (the
    // campaign's own hub hook, which would hand it over, is left out here).
    tournament->RemoveSubscriptions();
    auto* step = UI::StreakTournamentIntroduction::Create(30);
    // Scheduled before the hub opens, because the hub picks up its waiting routines as it settles.
    // The callback can still be set afterwards, as no frame runs in between.
    UI::HubView::ScheduleSettlementRoutine(step);
    bool introduced = false;
    step->OnIntroduced = [&] {
        introduced = true;
        tournament->SetIntroduced(true);
        tournament->SetQualified(true);
    };
    auto& lives = Data::DataSource::OfType<Data::LivesData>();
    // Read before the hub opens, so that the change to unlimited lives seen later can only come
    // from this payout.
    const bool unlimitedBefore = lives.LivesInfinity();
    UI::HubView* hub = OpenHub();
    auto* intro = WaitFor<UI::StreakTournamentIntroductionView>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->Bar()->Text(), "10/25") << "the bar starts from the score before the level";
    ASSERT_TRUE(StepUntil([&] { return intro->Animator()->PayoutPlayed(); }, 200, DT));
    EXPECT_EQ(intro->Bar()->Text(), "25/25") << "the count stops at the requirement";
    EXPECT_FALSE(unlimitedBefore);
    EXPECT_TRUE(lives.LivesInfinity());
    intro->Close();
    auto* standings = WaitFor<UI::StreakTournamentStandingsView>();
    ASSERT_NE(standings, nullptr);
    EXPECT_FALSE(introduced) << "the campaign is marked once the standings have closed";
    CloseAndSettle(standings, hub);
    EXPECT_TRUE(introduced);
    EXPECT_TRUE(tournament->Qualified());
}

// Rank r stands on slot r - 1, so a climb from rank 12 to rank 9 takes the pinned row from slot 11
// to slot 8. The test checks the picture before the first frame, at the end of the climb, and
// again on a second opening.
TEST_F(StreakTournamentHubTest, TheStandingsClimbFromTheLastShownRankAndThePinnedRowEndsOnThePlayersSlot) {
    Qualify(0);
    const int score = ScoreForRank(9);
    ASSERT_GE(score, 0);
    // A worse rank than the present 9 is what makes the standings climb. Had the two been equal,
    // the view would show the rank at once.
    tournament->SetLastKnownRank(12);
    UI::HubView* hub = OpenHub();
    StepUntil([&] { return hub->Settled(); }, 600, DT);
    ASSERT_EQ(Button()->State(), StreakTournamentCampaignButton::RenderState::Qualified);
    EXPECT_EQ(Button()->RankLabel()->Text(), "#9");
    Button()->UIEvent_OnClick();
    UI::StreakTournamentStandingsView* view = nullptr;
    // Looked up straight away and not through WaitFor, since any frame stepped here would move the
    // climb on before its starting picture is checked.
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::StreakTournamentStandingsView>(view) && view);
    auto* list = view->List();
    auto* pinned = list->Pinned();
    ASSERT_TRUE(view->Climbing());
    EXPECT_EQ(pinned->Rank(), 12);
    EXPECT_EQ(pinned->RankLabel()->Text(), "12");
    // The pinned row stays in the viewport while the list scrolls beneath it. Taking the scroll
    // offset from its position gives the place in the list, which can then be compared with a
    // slot.
    EXPECT_FLOAT_EQ(pinned->Rect()->AnchoredPosition().y - list->ScrollOffset(), UI::StreakTournamentStandingsList::SlotY(11));
    // The rows the player has passed stand one slot up, so the list reads as last seen.
    EXPECT_FLOAT_EQ(list->Entries()[11]->Rect()->AnchoredPosition().y, UI::StreakTournamentStandingsList::SlotY(10));
    EXPECT_FLOAT_EQ(UI::StreakTournamentStandingsView::ClimbDuration(12, 9), 0.3f);
    // Three places take 0.3 s and ten take 0.65 s: a longer climb lasts longer, but not in
    // proportion, so big jumps stay short.
    EXPECT_FLOAT_EQ(UI::StreakTournamentStandingsView::ClimbDuration(20, 10), 0.65f);

    ASSERT_TRUE(StepUntil([&] { return view->ClimbComplete(); }, 200, DT));
    EXPECT_EQ(pinned->Rank(), 9);
    // The end of the climb records the new rank both in memory and in the preferences. Without
    // that the next opening would climb from 12 again.
    EXPECT_EQ(tournament->LastKnownRank(), 9);
    EXPECT_EQ(Engine::Prefs::GetInt(StreakTournamentCampaign::SAVE_ID_LAST_RANK), 9);
    // Index 8 is the player's own row and 9 to 11 are the three rivals passed. Those stood one
    // slot up at the start and must each be back on their own slot now.
    for (int i = 8; i <= 11; ++i)
        EXPECT_FLOAT_EQ(list->Entries()[static_cast<size_t>(i)]->Rect()->AnchoredPosition().y, UI::StreakTournamentStandingsList::SlotY(i)) << i;
    // The player's own row never moved: the pinned row, following it, sits exactly on the player's slot.
    StepDt(2);
    EXPECT_FLOAT_EQ(list->PinnedViewportY(), list->PlaceholderViewportY());
    EXPECT_FLOAT_EQ(list->PlaceholderViewportY() - list->ScrollOffset(), UI::StreakTournamentStandingsList::SlotY(8));
    // The climb's scroll brought the player's row to the viewport's middle (the scroll-position helper
    // works it out from the row's bounds in the viewport).
    for (int index : {0, 8, 11, 19}) {
        // Centring a row means scrolling to its distance from the top less half the viewport. The
        // clamp holds that within the list, as rows near either end cannot reach the middle. The
        // inner max keeps the upper bound from falling below 0 when the list is shorter than the
        // viewport, since std::clamp needs its bounds in order.
        const float expected = std::clamp(-UI::StreakTournamentStandingsList::SlotY(index) - list->ViewportHeight() / 2, 0.0f,
                                          std::max(0.0f, UI::StreakTournamentStandingsList::ROW_SPACING * list->Entries().size() - list->ViewportHeight()));
        EXPECT_NEAR(list->ScrollOffsetFor(index), expected, 0.5f) << index;
    }
    EXPECT_NEAR(list->ScrollOffset(), list->ScrollOffsetFor(8), 0.5f);

    // Opened again without improvement: no climb, the rank is shown at once.
    CloseAndSettle(view, hub);
    StepDt(10);
    Button()->UIEvent_OnClick();
    view = WaitFor<UI::StreakTournamentStandingsView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Climbing()) << tournament->LastKnownRank() << " " << tournament->UserRanking();
    EXPECT_EQ(view->List()->Pinned()->Rank(), 9);
}

// The payment and the record of the claim both happen in the button's click, before the results
// show. That is what lets a second tap, or a restart straight after, find the claim already made.
TEST_F(StreakTournamentHubTest, TheClaimPaysTheFinalRanksRewardOnceEvenWhenTappedTwiceOrTheProgramStopsAfterPaying) {
    Qualify(0);
    const int score = ScoreForRank(2);
    ASSERT_GE(score, 0);
    // The Load further down reads the tournament back from the store, so its state has to be there
    // by then.
    tournament->Save();
    // The window has passed: the claim period.
    Engine::Clock::SetFixed(NOON + 1.5 * 3600, 0);
    UI::HubView* hub = OpenHub();
    StepUntil([&] { return hub->Settled(); }, 600, DT);
    ASSERT_EQ(Button()->State(), StreakTournamentCampaignButton::RenderState::Claimable);
    EXPECT_EQ(Button()->StatusLabel()->Text(), "Ended");
    // Taken after the hub has settled and before the tap, so the difference is the claim's payment
    // alone.
    const int coins = Coins();
    Button()->UIEvent_OnClick();
    Button()->UIEvent_OnClick();  // a second tap while the claim runs
    EXPECT_EQ(Coins(), coins + 3000) << "rank 2's packaged reward, paid once";
    EXPECT_EQ(Engine::Prefs::GetString(StreakTournamentCampaign::SAVE_ID_CLAIMED), "True");
    auto* results = WaitFor<UI::StreakTournamentResultsView>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->ClaimLabel()->Text(), "Claim");
    EXPECT_EQ(results->List()->Pinned()->Rank(), 2);

    // The program stops here and starts again: the claim is on record, so the sweep ends the tournament
    // and nothing is paid again.
    tournament->SetActive(false);
    // Clearing the active flag above touched only memory. Load finds the stored state and makes
    // the tournament active again, this time with its claim on record.
    auto load = hub->StartCoroutine(tournament->Load(nullptr));
    ASSERT_TRUE(StepUntil([&] { return load.Done(); }, 10));
    ASSERT_TRUE(tournament->Active());
    EXPECT_TRUE(tournament->Claimed());
    // A null routine means there is nothing left to claim, so no path leads to a second payment.
    EXPECT_EQ(tournament->BeginClaim(), nullptr);
    // The clock still says 13:30, inside the claim period, yet the sweep ends the tournament: a
    // claimed one has no reason to wait for 14:00.
    auto sweep = hub->StartCoroutine(GameplayCampaignHandler::DeactivateInactiveCampaigns());
    ASSERT_TRUE(StepUntil([&] { return sweep.Done(); }, 20));
    EXPECT_FALSE(tournament->Active());
    EXPECT_EQ(Coins(), coins + 3000);
}

// The completion was logged only once the results had closed, so a quit between the claim and the close
// lost it for good (the next start finds the claim on record and only sweeps the tournament away).
TEST_F(StreakTournamentHubTest, TheCompletionIsLoggedWithTheClaimOnceEvenWhenTheProgramStopsBeforeTheResultsClose) {
    Qualify(0);
    // The call is not just a check: it leaves the player on the score for rank 3, the rank the
    // analytics record must carry.
    ASSERT_GE(ScoreForRank(3), 0);
    tournament->Save();
    Engine::Clock::SetFixed(NOON + 1.5 * 3600, 0);
    UI::HubView* hub = OpenHub();
    StepUntil([&] { return hub->Settled(); }, 600, DT);
    auto completions = [] {
        std::vector<const Engine::AnalyticsRecord*> found;
        for (const auto& record : Engine::AnalyticsStandIn::Instance().Recent())
            if (record.name == "tournament_completed") found.push_back(&record);
        return found;
    };
    const size_t before = completions().size();
    Button()->UIEvent_OnClick();
    auto* results = WaitFor<UI::StreakTournamentResultsView>();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(completions().size(), before + 1) << "sent with the claim, before the results close";
    ASSERT_NE(completions().back()->Find("tournament_rank"), nullptr);
    EXPECT_EQ(completions().back()->Find("tournament_rank")->text, "3");
    results->UIEvent_OnClaim();
    ASSERT_TRUE(StepUntil([&] { return !tournament->Active(); }, 120, DT));
    // Thirty more frames give a second record, sent late by the closing results, time to turn up.
    StepDt(30);
    EXPECT_EQ(completions().size(), before + 1) << "and only then";
}

// Rank 15 has no reward of its own, so the claim pays the 250-coin consolation and the results say
// Continue where a rewarded rank reads Claim. The quick reward screen afterwards only shows what
// was paid: the balance must not move again, even after two presses.
TEST_F(StreakTournamentHubTest, TheResultsClaimShowsThePaidRewardsThenEndsTheTournament) {
    Qualify(0);
    ASSERT_GE(ScoreForRank(15), 0);
    tournament->Save();
    Engine::Clock::SetFixed(NOON + 1.5 * 3600, 0);
    UI::HubView* hub = OpenHub();
    StepUntil([&] { return hub->Settled(); }, 600, DT);
    const int coins = Coins();
    Button()->UIEvent_OnClick();
    EXPECT_EQ(Coins(), coins + 250) << "a rank without reward takes the consolation prize";
    auto* results = WaitFor<UI::StreakTournamentResultsView>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->ClaimLabel()->Text(), "Continue");
    results->UIEvent_OnClaim();
    results->UIEvent_OnClaim();
    auto* quick = WaitFor<UI::QuickRewardView>();
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->ViewModel().TitleText, "Well played!");
    // The tournament ends once the results have closed; its keys go with it.
    ASSERT_TRUE(StepUntil([&] { return !tournament->Active(); }, 60, DT));
    // The claimed mark and the player's entry must go with the tournament. Left behind, they would
    // make the next one look claimed or start it with old points.
    EXPECT_FALSE(Engine::Prefs::HasKey(StreakTournamentCampaign::SAVE_ID_CLAIMED));
    EXPECT_FALSE(Engine::Prefs::HasKey(StreakTournamentCampaign::SAVE_ID_PARTICIPANT_ME));
    EXPECT_EQ(Coins(), coins + 250);
    // The completion is logged with the final rank, read from the roster still in memory.
    const Engine::AnalyticsRecord* completed = nullptr;
    // Runs through the whole list and keeps the last match, so a completion from an earlier test
    // is passed over for this one.
    for (const auto& record : Engine::AnalyticsStandIn::Instance().Recent())
        if (record.name == "tournament_completed") completed = &record;
    ASSERT_NE(completed, nullptr);
    ASSERT_NE(completed->Find("tournament_rank"), nullptr);
    EXPECT_EQ(completed->Find("tournament_rank")->text, "15");
}

// The standings are hidden by the alpha of their canvas group and not closed. The same view
// therefore returns when the explanation goes, with no second opening.
TEST_F(StreakTournamentHubTest, TheStandingsStepAsideForTheExplanationAndComeBackWhenItCloses) {
    Qualify(30);
    UI::HubView* hub = OpenHub();
    ASSERT_TRUE(StepUntil([&] { return hub->Settled(); }, 600, DT));
    auto* standings = UI::StreakTournamentStandingsView::Open(*tournament);
    ASSERT_NE(standings, nullptr);
    StepDt(10);
    auto* group = standings->Owner().GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    standings->UIEvent_OnInfoButtonPress();
    auto* info = WaitFor<UI::StreakTournamentInformationView>();
    ASSERT_NE(info, nullptr);
    StepDt(10);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    info->Close();
    // A few frames for the standings to fade back in; the check that follows expects full alpha,
    // not one on the way.
    StepDt(12);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(standings->Closing());
}

TEST_F(StreakTournamentHubTest, ARowShowsItsRankOverThePlainBadgeBelowThePodiumAndAMedalOnIt) {
    // The row hangs under the canvas because ActiveInHierarchy also depends on the row's
    // ancestors; under an inactive parent the checks would say nothing about the row itself.
    auto* parent = Engine::UI::RectTransform::Create("Rows", UI::UIViewController::CanvasTransform());
    auto* row = UI::StreakTournamentViewParticipantEntry::Build(*parent, false);
    // Rank 4 is the first below the podium, where the medal gives way to the plain badge with a
    // number on it. The label's text is set for the podium ranks too and is merely hidden.
    const struct {
        int rank;
        bool number;
        const char* badge;
    } cases[] = {{1, false, "badge_1"}, {2, false, "badge_2"}, {3, false, "badge_3"}, {4, true, "badge_default"}, {17, true, "badge_default"}};
    for (const auto& c : cases) {
        row->SetRank(c.rank);
        EXPECT_EQ(row->RankLabel()->Owner().ActiveInHierarchy(), c.number) << c.rank;
        EXPECT_EQ(row->RankLabel()->Text(), std::to_string(c.rank));
        // The medal stays on screen when the number hides.
        EXPECT_TRUE(row->Badge()->Owner().ActiveInHierarchy()) << c.rank;
        EXPECT_EQ(row->Badge()->Sprite()->name, c.badge) << c.rank;
    }
    // A rank with a reward shows its gift; one without has no preview.
    Data::Campaign::StreakTournamentConfig::RankReward reward;
    ASSERT_TRUE(StreakTournamentCampaign::CampaignConfig().HasRewardForRank(1, reward));
    row->SetReward(reward);
    EXPECT_TRUE(row->PreviewTrigger()->Owner().ActiveInHierarchy());
    // Rank 8 has no reward, and the row is told so with a null pointer, which must also clear the
    // gift left from rank 1.
    EXPECT_FALSE(StreakTournamentCampaign::CampaignConfig().HasRewardForRank(8, reward));
    row->SetReward(nullptr);
    EXPECT_FALSE(row->PreviewTrigger()->Owner().ActiveInHierarchy());
}

TEST_F(StreakTournamentHubTest, AfterAScoringLevelThePointsFlyToTheButtonWhichTurnsToTheNewRankOnTheWay) {
    Qualify(0);
    const int from = ScoreForRank(14);
    const int to = ScoreForRank(9);
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    // The search for rank 9 left the player on the higher score. It is put back so that the
    // routine is created on the standings from before the level.
    tournament->User()->SetScore(from);
    auto* routine = UI::HubViewStreakTournamentProgressionRoutine::Create(from, to);
    // Both ranks are taken on the standings as they were before the level's points.
    EXPECT_EQ(routine->RankOrigin(), tournament->RankForScore(from));
    const int target = routine->RankTarget();
    EXPECT_LE(target, 9);
    EXPECT_GE(target, 8);  // a tie with the rival above takes the rival's place
    // The points are added only after Create has taken both ranks, and before the hub opens, the
    // state a won level leaves behind.
    tournament->User()->SetScore(to);
    UI::HubView::ScheduleSettlementRoutine(routine);
    UI::HubView* hub = OpenHub();
    // The widget does not exist until the hub has reached this routine, so the test waits for it
    // before reading the label.
    ASSERT_TRUE(StepUntil([&] { return routine->IncrementWidget() != nullptr; }, 100, DT));
    auto* widget = routine->IncrementWidget();
    EXPECT_TRUE(widget->Owner().ActiveSelf());
    EXPECT_EQ(widget->m_IncrementAmountLabel->Text(), "+" + std::to_string(to - from));
    ASSERT_NE(Button(), nullptr);
    const std::string origin = "#" + std::to_string(routine->RankOrigin());
    EXPECT_EQ(Button()->RankLabel()->Text(), origin);
    // Until the flight's rank event the old rank stays.
    ASSERT_TRUE(StepUntil([&] { return Button()->RankLabel()->Text() != origin; }, 200, DT));
    EXPECT_EQ(Button()->RankLabel()->Text(), "#" + std::to_string(target));
    // The label has turned while the animation is still running, which shows that the change comes
    // from an event during the flight and not from its end.
    EXPECT_FALSE(Button()->Animator()->Complete());
    ASSERT_TRUE(StepUntil([&] { return hub->Settled(); }, 600, DT));
    EXPECT_FALSE(widget->Owner().ActiveSelf());
}

} // namespace
} // namespace Velmora::Tests
