/*
 * Plays the hub's payout for a change of score. Create stores both scores and their ranks,
 * OnHubViewProvided puts the button back to the old rank, and Run flies the widget, moves the
 * button on and may wait for the standings to close before it reports completion.
 * KeepProgressShown runs beside Run and holds the old progress in place until
 * m_PayoutAnimationComplete is set.
 */
#include "Code/Campaigns/StreakTournament/Views/HubViewStreakTournamentProgressionRoutine.h"

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentCampaignButton.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentStandingsView.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButton.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonStreakTournamentIncrementWidget.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

using Data::Campaign::StreakTournamentCampaign;

HubViewStreakTournamentProgressionRoutine* HubViewStreakTournamentProgressionRoutine::Create(int current, int target) {
    auto* routine = Settlement::SettlementRoutine::Create<HubViewStreakTournamentProgressionRoutine>();
    routine->m_ScoreCurrent = current;
    routine->m_ScoreTarget = target;
    // When no campaign is found both ranks stay 0, and Run still goes through to completion.
    if (Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(routine->m_Campaign)) {
        routine->m_RankOrigin = routine->m_Campaign->RankForScore(current);
        routine->m_RankTarget = routine->m_Campaign->RankForScore(target);
    }
    return routine;
}

void HubViewStreakTournamentProgressionRoutine::OnHubViewProvided(Settlement::ISettlementHub* hub) {
    if (!hub) return;
    if (auto* button = hub->HubObject().GetComponentInChildren<StreakTournamentCampaignButton>(true)) {
        m_CampaignButton = button;
        button->SetRenderedRank(m_RankOrigin);
    }
    CreateIncrementWidget();
    if (m_Campaign && !m_Campaign->Qualified()) StartCoroutine(KeepProgressShown());
}

void HubViewStreakTournamentProgressionRoutine::CreateIncrementWidget() {
    // A hub just made has not started its play button yet: the widget then waits for the routine's turn.
    if (m_ProgressIncrementWidget || !HubViewPlayButton::Instance()) return;
    // A failure here is logged and leaves the handle empty; Run then skips the flight but still
    // finishes.
    try {
        auto* widget = HubViewPlayButton::CreateWidget<HubViewPlayButtonStreakTournamentIncrementWidget>();
        widget->SetIncrementAmount(m_ScoreTarget - m_ScoreCurrent);
        m_ProgressIncrementWidget = widget;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[HubViewStreakTournamentProgressionRoutine] ") + e.what());
    }
}

Engine::Coroutine HubViewStreakTournamentProgressionRoutine::KeepProgressShown() {
    while (!m_PayoutAnimationComplete) {
        // Written again each frame because the button also renders the campaign's own score, which
        // may already include the new points.
        if (auto* button = m_CampaignButton.Get()) button->SetRenderedQualificationProgress(m_ScoreCurrent);
        co_await Engine::EndOfFrame{};
    }
}

void HubViewStreakTournamentProgressionRoutine::Begin() { StartCoroutine(Run()); }

Engine::Coroutine HubViewStreakTournamentProgressionRoutine::Run() {
    // Second try for a widget that could not be made when the hub was provided; does nothing if
    // one exists.
    CreateIncrementWidget();
    StreakTournamentCampaignButton* button = m_CampaignButton.Get();
    if (button && m_Campaign && !m_Campaign->Qualified()) button->SetRenderedQualificationProgress(m_ScoreCurrent);
    auto* widget = m_ProgressIncrementWidget.Get();
    if (button && widget && button->Owner().ActiveInHierarchy()) {
        if (auto* animator = button->Animator()) co_await StartCoroutine(animator->AnimateProgression(*widget, *button, m_RankTarget));
    }
    // The handles are read again after the wait, since the widget or button may have gone
    // meanwhile. Setting the rank here also covers a flight that was skipped.
    if (auto* w = m_ProgressIncrementWidget.Get()) w->Owner().SetActive(false);
    if (auto* b = m_CampaignButton.Get()) b->SetRenderedRank(m_RankTarget);
    co_await Engine::WaitSeconds(0.1f);
    // Must be set before the new progress is shown, or KeepProgressShown would put the old one
    // back on its next turn.
    m_PayoutAnimationComplete = true;
    // The points have landed: the button's progress moves on to them.
    if (auto* b = m_CampaignButton.Get()) b->SetRenderedQualificationProgress(m_ScoreTarget);
    if (m_LaunchStandingsView && m_Campaign && m_Campaign->Qualified())
        if (auto* standings = StreakTournamentStandingsView::Open(*m_Campaign)) co_await UIView::WaitForViewClosed(standings);
    SetCompleted(true);
}

} // namespace Velmora::UI
