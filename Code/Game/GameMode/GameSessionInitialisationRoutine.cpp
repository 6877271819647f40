#include "Code/Game/GameMode/GameSessionInitialisationRoutine.h"

#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

void GameSessionInitialisationRoutine::Initialise(std::shared_ptr<GameModeContents> contents, GameMode*& game) {
    if (contents && contents->Level && contents->Level->LevelType() == LevelType::SideScrolling) {
        SidescrollingGameMode* typed = nullptr;
        Initialise<SidescrollingGameMode>(std::move(contents), typed);
        game = typed;
        return;
    }
    MainGameMode* typed = nullptr;
    Initialise<MainGameMode>(std::move(contents), typed);
    game = typed;
}

void GameSessionInitialisationRoutine::Begin() {
    throw std::logic_error(
        "GameModeInitialisationRoutine's are expected to use Initialise<T> method to begin the routine behaviour");
}

Engine::Coroutine GameSessionInitialisationRoutine::InitialisationRoutine() {
    co_await Engine::EndOfFrame{};
    // The tutorial collection belongs to the tutorial framework; without it the attempt has no introductions.
    if (!Engine::AssetRoot::Exists(TUTORIAL_COLLECTION_PATH))
        Engine::Log::Error(std::string("failed to load TutorialRoutineCollection instance at expected path: '") +
                           TUTORIAL_COLLECTION_PATH + "'");
    m_Contents->TutorialRoutines = std::vector<Engine::Handle<ITutorialHost>>{};
    SetCompleted(true);
}

} // namespace Velmora::Game
