#pragma once
#include "Code/Tutorial/TutorialRoutineStreakMeterIntroduction.h"

namespace Velmora::Game::Tutorial {

// The streak meter explained as soon as the first level with the streak unlocked is ready.
class TutorialRoutineStreakIntroduction : public TutorialRoutineStreakMeterIntroduction {
public:
    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineStreakIntroduction>(routine);
    }
    std::string Identifier() const override { return "Streak Introduction"; }
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;

protected:
    // It explains at the end of the frame the level is ready in, so the meter is raised from the start.
    bool LiftsMeterWhenPrepared() const override { return true; }

private:
    RoutineTrigger m_Trigger;
};

} // namespace Velmora::Game::Tutorial
