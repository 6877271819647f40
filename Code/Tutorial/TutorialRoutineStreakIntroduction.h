#pragma once
#include "Code/Tutorial/TutorialRoutineStreakMeterIntroduction.h"

namespace Velmora::Game::Tutorial {

// The streak meter explained as soon as the first level with the streak unlocked is ready.
class TutorialRoutineStreakIntroduction : public TutorialRoutineStreakMeterIntroduction {
public:
    TutorialRoutineStreakIntroduction();

    // Once the streak is unlocked.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;

protected:
    // It explains at the end of the frame the level is ready in, so the meter is raised from the start.
    bool LiftsMeterWhenPrepared() const override { return true; }
};

} // namespace Velmora::Game::Tutorial
