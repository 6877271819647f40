/*
 * Creates the game mode that fits the level's type, then lets the current tutorial chooser
 * complete the shared contents before reporting completion. An attempt starts through Initialise,
 * since a plain Begin throws.
 */
#include "Code/Game/GameMode/GameSessionInitialisationRoutine.h"

#include "Code/Game/GameMode/ITutorialChooser.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

void GameSessionInitialisationRoutine::Initialise(std::shared_ptr<GameModeContents> contents, GameMode*& game) {
    // Null contents or a null level fall through to the MainGameMode call, whose template throws
    // the descriptive error.
    if (contents && contents->Level && contents->Level->LevelType() == LevelType::SideScrolling) {
        // A T*& parameter cannot bind to a GameMode*, so the mode is received in a typed local and
        // then upcast.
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
    // The tutorial framework chooses the attempt's introductions and hands them to the contents.
    GameMode* game = m_GameInstance.Get();
    if (ITutorialChooser* chooser = ITutorialChooser::Current(); chooser && game) {
        co_await chooser->ChooseTutorials(*game, m_Contents);
    } else {
        Engine::Log::Error(std::string("failed to load TutorialRoutineCollection instance at expected path: '") +
                           TUTORIAL_COLLECTION_PATH + "'");
    }
    // Covers both a missing chooser and one that stored nothing, so the list exists before anyone
    // waiting sees completion.
    if (!m_Contents->TutorialRoutines) m_Contents->TutorialRoutines = std::vector<Engine::Handle<ITutorialHost>>{};
    SetCompleted(true);
}

} // namespace Velmora::Game
