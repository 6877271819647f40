#pragma once
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Tutorial/TutorialRoutineStreakMeterIntroduction.h"

namespace Velmora::Game::Streak {
class StreakCounter;
}

namespace Velmora::Game::Tutorial {

// The streak meter explained the first time the player breaks a run (a draw with a run going).
class TutorialRoutineStreakBrokenIntroduction : public TutorialRoutineStreakMeterIntroduction {
public:
    TutorialRoutineStreakBrokenIntroduction();

    // Once the streak is unlocked.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    void OnPrepareRoutine() override;
    Engine::Coroutine Routine() override;
    void OnComplete() override;
    void OnCancelled() override;

    void OnStreakBroken(Streak::StreakCounter& counter);
    bool Subscribed() const { return m_Subscription != 0; }

private:
    void Unsubscribe();

    Engine::Handle<Streak::StreakCounter> m_StreakCounter;
    Engine::Handle<RackedCardCollection> m_Rack;
    bool m_StreakBroken = false;
    std::uint64_t m_Subscription = 0;
};

} // namespace Velmora::Game::Tutorial
