#include "Code/UI/Views/HubView_Components/Routines/HubViewStarDepositRoutine.h"

#include <algorithm>

namespace Velmora::UI {
namespace {
int g_InFlight = 0;
} // namespace

int HubViewStarDepositRoutine::StarsInFlight() { return g_InFlight; }

void HubViewStarDepositRoutine::OnHubViewProvided(HubView* hub) {
    if (!hub || !hub->ReturnedFromGameWin()) return;
    m_StarCount = hub->ViewModel().GameResults->Stars;
    // Already saved; shown as still to come from the hub's first frame on.
    Land(m_InFlight);
    m_InFlight = std::max(m_StarCount, 0);
    g_InFlight += m_InFlight;
}

void HubViewStarDepositRoutine::Land(int stars) {
    stars = std::min(stars, m_InFlight);
    m_InFlight -= stars;
    g_InFlight -= stars;
}

void HubViewStarDepositRoutine::OnDestroy() { Land(m_InFlight); }

void HubViewStarDepositRoutine::Begin() {
    if (m_StarCount <= 0) {
        SetCompleted(true);
        return;
    }
    StartCoroutine(Run());
}

Engine::Coroutine HubViewStarDepositRoutine::Run() {
    while (m_InFlight > 0) {
        co_await Engine::WaitSeconds{STAR_INTERVAL};
        Land(1);
    }
    SetCompleted(true);
}

} // namespace Velmora::UI
