/*
 * Passes a level number on to the callbacks held in static std::function slots; with a slot empty
 * it only logs, so callers can call either method without testing the slot first.
 */
#include "Code/UI/Views/HubView_Components/HubPlaySeam.h"

#include <string>

#include "Engine/Log/Log.h"

namespace Velmora::UI {

void HubPlaySeam::Press(int levelNumber) {
    if (Play) return Play(levelNumber);
    Engine::Log::Info("[HubView] play pressed for level " + std::to_string(levelNumber) + "; no game session to start it yet");
}

Engine::Handle<Engine::SceneObject> HubPlaySeam::OpenLevelSetup(int levelNumber) {
    if (OpenLevelSetupView) return OpenLevelSetupView(levelNumber);
    Engine::Log::Info("[HubView] no level setup screen yet; the level transition opens nothing");
    return {};
}

} // namespace Velmora::UI
