#pragma once
// One level on the real level road, for the level player: the data sources over an in-memory store, the
// session handler with its transition handler, and the game mode the level's type is played in (the
// side-scrolling mode for a side-scrolling level), with the session views and their stand-in hub
// (Tests/Support). The player moves on the mode's own table, so everything the mode does to the table (the
// side-scrolling board's dimming, reach and scroll, streak rewards into the rack) takes part, and the level's
// score comes from the mode.

#include <memory>

#include "Code/App/SessionSetup.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelDatabase.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/Game/GameMode/Table/PileTableDriver.h"
#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Support/StandInHubSessionViews.h"

namespace Velmora::Tools {

class LevelSession {
public:
    // Builds the level road on a fresh scene and store, with the main level index at `levelNumber` − 1 (the
    // face provider's advantage tables and the features unlocked follow it), and starts the level.
    void Start(std::shared_ptr<const Data::LevelDataObject> level, int levelNumber) {
        Engine::AnimationSystem::Install();
        Data::DataSourceHandler::SetRegistryFactory(nullptr);
        Services::AnalyticsManager::ResetForTests();
        Game::GameSessionHandler::ResetForTests();
        Engine::Prefs::OpenInMemory();
        // Every play starts from the same player: a fixed calendar day, fresh balances, no progression tag
        // reached by an earlier play in this process.
        Engine::Clock::SetFixed(FIXED_DAY, 0);
        Data::BalanceData::ResetForTests();
        for (auto* tag : Data::ProgressionData::FetchProgressionTags()) tag->Status = Data::Progression::ProgressionTagStatus::Unreached;
        // The packaged databases, read once per process (the level itself is handed in).
        static auto main = Data::LevelDatabaseSerializer::LoadAsset(Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH);
        static auto bonus = Data::LevelDatabaseSerializer::LoadAsset(Data::LevelDatabaseSerializer::BONUS_LEVEL_DATABASE_PATH);
        Data::LevelProvider::SetDatabasesForTests(main ? main : std::make_shared<LevelDatabase>("Main"),
                                                  bonus ? bonus : std::make_shared<LevelDatabase>("Bonus"));
        auto* host = Engine::SceneObject::Create("app")->AddComponent<Host>();
        auto load = host->StartCoroutine(Data::DataSourceHandler::Load(nullptr));
        for (int i = 0; i < 200 && !load.Done(); ++i) Engine::FrameLoop::RunFrame(1.0f / 60.0f, nullptr);
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(levelNumber - 1);
        Engine::SceneObject::Create("analytics")->AddComponent<Services::AnalyticsManager>();
        Game::ISessionViews::SetCurrent(std::make_unique<Tests::StandInHubSessionViews>());
        RegisterViews();
        RegisterSessionServices();
        BuildViewRoot();
        BuildGameSession();
        Game::GameSessionHandler::Initialize(nullptr);
        auto contents = std::make_shared<Game::GameModeContents>(level);
        contents->LevelNumber = levelNumber;
        Game::GameSessionHandler::TransitionToGame<Game::DefaultTransitionHandler>(level->LevelType(), contents);
    }

    // Ends the level road (before the scene is reset).
    static void Stop() {
        Engine::Clock::ResetOverride();
        Game::GameSessionHandler::ResetForTests();
        Game::ISessionViews::SetCurrent(nullptr);
        Services::AnalyticsManager::ResetForTests();
        Data::DataSourceHandler::ResetForTests();
        Data::LevelProvider::ResetForTests();
    }

    static Game::MainGameMode* Mode() { return Engine::SceneManager::FindComponent<Game::MainGameMode>(true); }
    // The mode's table once the settlement has ended, else none.
    static Game::PileTableDriver* Table() {
        Game::MainGameMode* mode = Mode();
        return mode && mode->SessionReady() ? dynamic_cast<Game::PileTableDriver*>(mode->Table()) : nullptr;
    }

private:
    // 2026-03-10 12:00:00 UTC.
    static constexpr double FIXED_DAY = 1773144000.0;
    class Host : public Engine::Component {};
};

} // namespace Velmora::Tools
