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
    TutorialRoutineStreakDoublePayoutIntroduction();

    // Once the streak is unlocked.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;

    // Whether a clearable board card keeps the run's colour: a coloured card of that colour, or a mega card.
    bool KeepsDouble() const;

private:
    Engine::Handle<Streak::StreakCounter> m_StreakCounter;
    Engine::Handle<BoardCardCollection> m_Board;
};

} // namespace Velmora::Game::Tutorial
