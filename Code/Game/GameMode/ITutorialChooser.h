#pragma once
#include <memory>

#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {

class GameMode;
class GameModeContents;

// Chooses a level attempt's tutorials (one frame after its game mode was made) and stores their hosts in
// the contents' TutorialRoutines; the initialisation routine runs it nested. The tutorial framework
// implements and registers it; without one the attempt has no tutorials.
class ITutorialChooser {
public:
    virtual ~ITutorialChooser() = default;
    virtual Engine::Coroutine ChooseTutorials(GameMode& game, std::shared_ptr<GameModeContents> contents) = 0;

    static ITutorialChooser* Current() { return Slot().get(); }
    static void SetCurrent(std::unique_ptr<ITutorialChooser> chooser) { Slot() = std::move(chooser); }

private:
    static std::unique_ptr<ITutorialChooser>& Slot() {
        static std::unique_ptr<ITutorialChooser> chooser;
        return chooser;
    }
};

} // namespace Velmora::Game
