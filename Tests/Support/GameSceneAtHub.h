#pragma once
// The game scene as the program builds it, started straight to its hub: the store in memory with the
// onboarding counted as played, the game's scenes registered, and the player's own waits (privacy gate,
// landing screen) opening nothing. For tests that need the real hub and what the start-up wires around it.
#include <memory>

#include "Code/App/GameScenes.h"
#include "Code/App/GameStartupScreens.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Startup/IStartupScreens.h"
#include "Code/UI/Views/HubView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Scene.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Render/RenderSystem.h"

namespace Velmora::Tests {

class StraightToHub : public GameStartupScreens {
public:
    ViewHandle OpenPrivacyGate(const PrivacyGateViewModel&) override { return {}; }
    ViewHandle OpenLandingScreen() override { return {}; }
};

// Loads the game scene; false when it cannot be loaded. The hub opens in the frames that follow.
inline bool LoadGameSceneStraightToHub() {
    Engine::Prefs::OpenInMemory();
    Engine::Prefs::DeleteAll();
    // The onboarding counts as played: a first launch would play it instead of opening the hub.
    Engine::Prefs::SetInt("VLData_LvlIndex", 0);
    Engine::Prefs::SetString("PTAG_FirstLaunch", "Reached");
    Data::DataSourceHandler::ResetForTests();
    Data::LevelProvider::ResetForTests();
    Engine::RenderSystem::Install();
    Engine::AnimationSystem::Install();
    RegisterGameScenes();
    IStartupScreens::SetCurrent(std::make_unique<StraightToHub>());
    return Engine::SceneManager::Load(GAME_SCENE);
}

inline bool HubSettled() {
    auto* hub = Engine::SceneManager::FindComponent<UI::HubView>();
    return hub && hub->Settled();
}

} // namespace Velmora::Tests
