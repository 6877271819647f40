#pragma once
#include "Code/Tutorial/TutorialRoutineCardKindIntroduction.h"

namespace Velmora::Game::Tutorial {

// The introduction of a wild card on the board (dealt in the level or placed by the three-wild-cards
// booster): it waits, across board changes, until one is uncovered, then points at the first of them.
class TutorialRoutineWildCardOnBoardIntroduction : public TutorialRoutineCardKindIntroduction {
public:
    static constexpr const char* CLEARABLE_LINE = "target became clearable :)";

    TutorialRoutineWildCardOnBoardIntroduction();

    // Dealt in the level, or placed by the booster the level is played with.
    bool Available(const GameModeContents& contents) override;
    Engine::Coroutine Routine() override;
};

} // namespace Velmora::Game::Tutorial
