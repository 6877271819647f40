#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Tutorial/TutorialRoutineStreakMeterIntroduction.h"

namespace Velmora::Game::Streak {
class StreakCounter;
}

namespace Velmora::Game::Tutorial {

// The double payout explained when the run is one clear short of its target with every step of one
// colour, and a card that keeps the colour (or a mega card) can be cleared now.
class TutorialRoutineStreakDoublePayoutIntroduction : public TutorialRoutineStreakMeterIntroduction {
public:
    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineStreakDoublePayoutIntroduction();

    TutorialRoutineTrigger& Trigger() override { return m_RoutineTrigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineStreakDoublePayoutIntroduction>(routine);
    }
    std::string Identifier() const override { return "Streak Double Payout Introduction"; }
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;

    // Whether a clearable board card keeps the run's colour: a coloured card of that colour, or a mega card.
    bool KeepsDouble() const;

private:
    RoutineTrigger m_RoutineTrigger;
    Engine::Handle<Streak::StreakCounter> m_StreakCounter;
    Engine::Handle<BoardCardCollection> m_Board;
};

} // namespace Velmora::Game::Tutorial
