#include "Code/UI/Views/HubView_Components/Routines/HubViewStarDepositRoutine.h"

#include "Code/Data/DataSource.h"
#include "Code/Data/StarsData.h"

namespace Velmora::UI {

void HubViewStarDepositRoutine::OnHubViewProvided(HubView* hub) {
    if (hub && hub->ReturnedFromGameWin()) m_StarCount = hub->ViewModel().GameResults->Stars;
}

void HubViewStarDepositRoutine::Begin() {
    if (m_StarCount <= 0) {
        SetCompleted(true);
        return;
    }
    StartCoroutine(Run());
}

Engine::Coroutine HubViewStarDepositRoutine::Run() {
    for (int i = 0; i < m_StarCount; ++i) {
        co_await Engine::WaitSeconds{STAR_INTERVAL};
        Data::DataSource::OfType<Data::StarsData>().AwardStar();
    }
    SetCompleted(true);
}

} // namespace Velmora::UI
