/*
 * Keeps count of won stars that are saved but not yet shown as arrived. OnHubViewProvided puts
 * them in flight, Run flies them and lands one per animator event, and OnDestroy lands the rest.
 * m_InFlight is this routine's share of the global g_InFlight; both change by the same amount, so
 * the total holds with several routines alive.
 */
#include "Code/UI/Views/HubView_Components/Routines/HubViewStarDepositRoutine.h"

#include <algorithm>

#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/UI/Views/HubView_Components/HubViewStarAnimator.h"

namespace Velmora::UI {
namespace {
int g_InFlight = 0;
} // namespace

int HubViewStarDepositRoutine::StarsInFlight() { return g_InFlight; }

void HubViewStarDepositRoutine::OnHubViewProvided(Settlement::ISettlementHub* settlementHub) {
    HubView* hub = HubView::Of(settlementHub);
    if (!hub) return;
    m_StarAnimator = hub->Owner().GetComponentInChildren<HubViewStarAnimator>(true);
    if (!hub->ReturnedFromGameWin()) return;
    m_StarCount = hub->ViewModel().GameResults->Stars;
    // Already saved; shown as still to come from the hub's first frame on.
    Land(m_InFlight);
    m_InFlight = std::max(m_StarCount, 0);
    g_InFlight += m_InFlight;
}

void HubViewStarDepositRoutine::Land(int stars) {
    // Capped at this routine's own share, so surplus landings cannot take stars another routine
    // still has in flight.
    stars = std::min(stars, m_InFlight);
    if (stars <= 0) return;
    m_InFlight -= stars;
    g_InFlight -= stars;
    // Raised after both counts have dropped, since a listener may read StarsInFlight at once.
    OnStarPresented.Raise();
}

void HubViewStarDepositRoutine::OnDestroy() {
    // The subscribed callback captures this, so it has to be removed before the routine is gone.
    if (auto* animator = m_StarAnimator.Get()) animator->OnAnimatedStarReachedChestTarget.Remove(m_LandingSubscription);
    // Stars left in the global count would keep the meter short after this routine has gone.
    Land(m_InFlight);
    HubView::SettlementRoutine::OnDestroy();
}

void HubViewStarDepositRoutine::Begin() {
    if (m_StarCount <= 0) {
        SetCompleted(true);
        return;
    }
    StartCoroutine(Run());
}

Engine::Coroutine HubViewStarDepositRoutine::Run() {
    if (HubViewStarAnimator* animator = m_StarAnimator.Get()) {
        m_LandingSubscription = animator->OnAnimatedStarReachedChestTarget.Add([this] { Land(1); });
        co_await StartCoroutine(animator->StarsAnimationRoutine(m_StarCount));
        // The animator may have been destroyed during the flight, so it is looked up again.
        if ((animator = m_StarAnimator.Get())) animator->OnAnimatedStarReachedChestTarget.Remove(m_LandingSubscription);
    }
    // Stars that found no way to the chest (no animator, more than it flies) are shown at the end.
    Land(m_InFlight);
    SetCompleted(true);
}

} // namespace Velmora::UI
