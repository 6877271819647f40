/*
 * Runs the hub step that either introduces the tournament or shows the way to qualifying.
 * OnPrepareRoutine resolves the campaign that the later steps read, OnHubViewProvided hides the
 * button of a tournament not yet introduced, and Begin picks one of two coroutines. Both wait for
 * their popups to close, call OnIntroduced and end in Finish, which marks the routine completed.
 */
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroduction.h"

#include <stdexcept>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentCampaignButton.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroductionView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentStandingsView.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentViews.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/LivesData.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/LevelSetupView.h"

namespace Velmora::UI {

using Data::Campaign::StreakTournamentCampaign;

// The points are set once the routine exists, so anything running during its creation still sees a
// ScoreEarned of 0.
StreakTournamentIntroduction* StreakTournamentIntroduction::Create(int earned) {
    auto* routine = Settlement::SettlementRoutine::Create<StreakTournamentIntroduction>();
    routine->ScoreEarned = earned;
    return routine;
}

void StreakTournamentIntroduction::OnPrepareRoutine() {
    if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(m_Campaign)) throw std::runtime_error(NO_CAMPAIGN_ERROR);
}

void StreakTournamentIntroduction::OnHubViewProvided(Settlement::ISettlementHub*) {
    HubViewCampaignButton<StreakTournamentCampaign>* button = nullptr;
    if (!HubViewCampaignButtonShelf::TryFetchButton(button, true) || !button) return;
    // Out of sight until the tournament has been introduced; an introduced tournament keeps its button.
    if (m_Campaign && !m_Campaign->Introduced()) button->Owner().SetActive(false);
}

// The Introduced flag is read before a popup opens, so one run takes one path and never both.
void StreakTournamentIntroduction::Begin() {
    if (m_Campaign && !m_Campaign->Introduced()) StartCoroutine(Introduce());
    else StartCoroutine(QualificationStep());
}

Engine::Coroutine StreakTournamentIntroduction::Introduce() {
    // Zero earned points mean that the popup has nothing to count up and its buttons work at once.
    if (auto* view = TournamentViews::Create<StreakTournamentIntroductionView>(IntroductionViewModel{false, 0}))
        co_await UIView::WaitForViewClosed(view);
    if (OnIntroduced) OnIntroduced();
    co_await Engine::WaitSeconds(0.4f);
    // The tournament may have ended while the popup was open, so the button is enabled only if it
    // is still active.
    if (m_Campaign && m_Campaign->Active()) {
        HubViewCampaignButtonShelf::EnableButton<StreakTournamentCampaign>();
        HubViewCampaignButton<StreakTournamentCampaign>* button = nullptr;
        if (HubViewCampaignButtonShelf::TryFetchButton(button, true) && button) {
            // The button appears at 80% size and jumps to full size 0.1 s later, as a small pop.
            button->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
            co_await Engine::WaitSeconds(0.1f);
            button->GetTransform().SetLocalScale({1, 1, 1});
        }
    }
    co_await Finish();
}

Engine::Coroutine StreakTournamentIntroduction::QualificationStep() {
    StreakTournamentCampaign* campaign = m_Campaign;
    // UserScore already includes the points of the level just won; the popup subtracts ScoreEarned
    // to find where its count starts.
    const bool reached = campaign && campaign->UserScore() >= StreakTournamentCampaign::QualificationRequirement();
    auto* view = TournamentViews::Create<StreakTournamentIntroductionView>(
        IntroductionViewModel{campaign && campaign->Qualified(), ScoreEarned});
    if (view) {
        if (reached)
            if (auto* animator = view->Animator())
                animator->OnPayoutAnimationComplete = [] {
                    // The popup's animator throws if it reaches the payout without this callback.
                    // Setting it after Create is early enough, because the entry waits at least
                    // 0.1 s before it needs it. With no earned points the entry ends sooner and
                    // the callback does not run.
                    Data::DataSource::OfType<Data::LivesData>().AddInfinityTime(
                        Engine::TimeSpan::FromMinutes(StreakTournamentCampaign::CampaignConfig().QualificationPayoutUnlimitedLivesAmount()));
                };
        co_await UIView::WaitForViewClosed(view);
    }
    if (reached && campaign)
        if (auto* standings = StreakTournamentStandingsView::Open(*campaign)) co_await UIView::WaitForViewClosed(standings);
    if (OnIntroduced) OnIntroduced();
    co_await Finish();
}

Engine::Coroutine StreakTournamentIntroduction::Finish() {
    LevelSetupView* setup = nullptr;
    // A level setup in the stack holds the routine open until it closes, so completion is not
    // reported while that view is up.
    if (UIViewController::HasViewInStack<LevelSetupView>(setup) && setup) co_await UIView::WaitForViewClosed(setup);
    co_await Engine::WaitSeconds(0.1f);
    SetCompleted(true);
}

} // namespace Velmora::UI
