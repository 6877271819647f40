#include "Code/App/GameScenes.h"

#include "Code/App/BootScreen.h"
#include "Code/App/DataSetup.h"
#include "Code/App/ServicesSetup.h"
#include "Code/App/SessionSetup.h"
#include "Code/Audio/AudioHandler.h"
#include "Code/VLApplication.h"
#include "Engine/Core/Scene.h"

namespace Velmora {

void RegisterGameScenes() {
    RegisterServices();
    RegisterDataServices();
    RegisterSessionServices();
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) {
        // Drawn until the views exist; the start-up's view steps go through their seams meanwhile.
        Engine::SceneObject::Create("BootScreen")->AddComponent<BootScreen>();
        Engine::SceneObject::Create("AudioHandler")->AddComponent<Audio::AudioHandler>();
        BuildServices();
        BuildGameSession();
        Engine::SceneObject::Create("VLApplication")->AddComponent<VLApplication>();
    });
}

} // namespace Velmora
