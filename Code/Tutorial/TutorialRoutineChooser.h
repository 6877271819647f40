#pragma once
#include <memory>

#include "Code/Game/GameMode/ITutorialChooser.h"
#include "Code/Tutorial/TutorialRoutineCollection.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game::Tutorial {

// Chooses a level's introductions from the packaged collection, in collection order: a completed or
// unavailable introduction is skipped (one frame each, like a chosen one), one that an introduction chosen
// before it keeps out is skipped at once, one whose piles or screen parts are missing is logged and skipped;
// the rest get a host under the game mode, stored in the contents' TutorialRoutines.
class TutorialRoutineChooser : public ITutorialChooser {
public:
    static constexpr const char* MISSING_COLLECTION_MESSAGE =
        "failed to load TutorialRoutineCollection instance at expected path: 'Tutorial/Tutorial Routines.asset'";

    Engine::Coroutine ChooseTutorials(GameMode& game, std::shared_ptr<GameModeContents> contents) override;

    static Engine::Coroutine Choose(Engine::Handle<GameMode> game, std::shared_ptr<GameModeContents> contents,
                                    std::shared_ptr<TutorialRoutineCollection> collection);
};

} // namespace Velmora::Game::Tutorial
