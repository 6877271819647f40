#pragma once
#include <memory>
#include <stdexcept>

#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Routine/Routine.h"

namespace Velmora::Game {

// Creates a level attempt's game mode (behind the curtain) and then chooses the level's tutorials; the
// curtain waits for its completion before it lifts.
class GameSessionInitialisationRoutine : public Routine {
public:
    static constexpr const char* TUTORIAL_COLLECTION_PATH = "Tutorial/Tutorial Routines.asset";

    template <class T>
    void Initialise(std::shared_ptr<GameModeContents> contents, T*& game) {
        if (!contents || !contents->Level)
            throw std::runtime_error("can't initialise game as no LevelDataObject reference was provided in the contents instance");
        m_Contents = contents;
        game = GameSessionHandler::CreateGame<T>(contents);
        m_GameInstance.Reset(game);
        StartCoroutine(InitialisationRoutine());
    }
    void Initialise(std::shared_ptr<GameModeContents> contents, GameMode*& game);

    void Begin() override;

private:
    Engine::Coroutine InitialisationRoutine();
    std::shared_ptr<GameModeContents> m_Contents;
    Engine::Handle<GameMode> m_GameInstance;
};

} // namespace Velmora::Game
