/*
 * Runs the play button's change to the saved level number in two phases: the button is prepared
 * when the hub is provided and animated in Begin.
 */
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelProgressionRoutine.h"

#include "Code/Data/Level/LevelNumber.h"
#include "Code/Data/ProgressionData.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButton.h"

namespace Velmora::UI {

void HubViewLevelProgressionRoutine::OnHubViewProvided(Settlement::ISettlementHub* settlementHub) {
    HubView* hub = HubView::Of(settlementHub);
    m_PlayButton = hub ? hub->PlayButton() : nullptr;
    // Progress has already moved on, so after a win the button is set back one level before the
    // animation starts.
    if (auto* button = m_PlayButton.Get(); button && hub->ReturnedFromGameWin())
        button->SetLevel(Data::LevelNumber(Data::ProgressionData::LevelNumber()).Previous().Number());
}

void HubViewLevelProgressionRoutine::Begin() { StartCoroutine(Run()); }

Engine::Coroutine HubViewLevelProgressionRoutine::Run() {
    // Without a button the step still completes, after the delay alone.
    if (auto* button = m_PlayButton.Get()) co_await button->LevelChangeAnimationRoutine(Data::ProgressionData::LevelNumber());
    co_await Engine::WaitSeconds{AFTER_ANIMATION_DELAY};
    SetCompleted(true);
}

} // namespace Velmora::UI
