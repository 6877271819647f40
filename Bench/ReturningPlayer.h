#pragma once
// The hub benchmarks' common start: a returning player's game scene in a fresh process state.
#include <memory>

#include "Code/App/GameScenes.h"
#include "Code/App/GameStartupScreens.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"

namespace Velmora::Bench {

// The game's screens without the two that wait for the player (privacy gate, landing screen).
class StraightToHub : public GameStartupScreens {
public:
    ViewHandle OpenPrivacyGate(const PrivacyGateViewModel&) override { return {}; }
    ViewHandle OpenLandingScreen() override { return {}; }
};

// Clears the scene, routines, frame systems, clock and data, and stores a returning player: the first launch
// (the onboarding's conversation and level) is played and the hourly gift introduced, so the start goes to
// the hub and no one-time popup waits for a tap. The caller installs the frame systems it measures, then
// calls LoadGameScene().
inline void PrepareReturningPlayer() {
    using namespace Velmora::Engine;
    SceneManager::ResetForTests();
    Scheduler::Clear();
    FrameLoop::ClearSystems();
    Time::Reset();
    Prefs::OpenInMemory();
    Prefs::DeleteAll();
    Prefs::SetInt("VLData_LvlIndex", 0);
    Prefs::SetString("PTAG_FirstLaunch", "Reached");
    Prefs::SetString("PTAG_HourlyRewardIntroduced", "Reached");
    Data::DataSourceHandler::ResetForTests();
    Data::LevelProvider::ResetForTests();
}

// Loads the game scene with the screens that go straight to the hub.
inline void LoadGameScene() {
    RegisterGameScenes();
    IStartupScreens::SetCurrent(std::make_unique<StraightToHub>());
    Engine::SceneManager::Load(GAME_SCENE);
}

} // namespace Velmora::Bench
