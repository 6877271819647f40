/*
 * Opens the setup screen for the saved level number and holds the settlement until that screen's
 * object is gone.
 */
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"

#include <stdexcept>

#include "Code/Data/ProgressionData.h"
#include "Code/UI/Views/HubView_Components/ILevelSetupScreen.h"

namespace Velmora::UI {

void HubViewLevelTransitionRoutine::Begin() {
    if (!m_Hub.Get()) throw std::runtime_error("failed to resolve HubView referece");
    Engine::Handle<Engine::SceneObject> setup = ILevelSetupScreen::Current().Open(Data::ProgressionData::LevelNumber());
    // No screen was opened, so there is nothing to wait for and the settlement moves on.
    if (!setup.Get()) {
        SetCompleted(true);
        return;
    }
    StartCoroutine(Run(setup));
}

Engine::Coroutine HubViewLevelTransitionRoutine::Run(Engine::Handle<Engine::SceneObject> setupView) {
    // The handle reads null once the screen has been destroyed, which ends the wait.
    co_await Engine::WaitWhile{[setupView] { return setupView.Get() != nullptr; }};
    SetCompleted(true);
}

} // namespace Velmora::UI
