#include "Code/App/GameScenes.h"

#include "Code/App/BootScreen.h"
#include "Engine/Core/Scene.h"

namespace Velmora {

void RegisterGameScenes() {
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) {
        Engine::SceneObject::Create("BootScreen")->AddComponent<BootScreen>();
    });
}

} // namespace Velmora
