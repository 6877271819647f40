#pragma once
#include "Code/Tutorial/TutorialIntroduction.h"
#include "Code/Tutorial/TutorialStreakMeterLift.h"

namespace Velmora::UI::Elements {
class GameViewStreakCounter;
}

namespace Velmora::Game::Tutorial {

// The shared half of the introductions that single out the streak meter: the explanation lightboxes the
// raised meter with a hand at its first entry and a box, then completes after the delay and a tap. An
// introduction that explains as soon as the level is ready raises the meter when it is prepared; one that
// waits for its moment raises it only when the explanation begins, as a meter raised while it waits
// would draw above the pause screen and the rack-up. A meter without entries (a level without streak rewards) has
// nothing to explain: the meter is put back and the introduction ends without completing.
class TutorialRoutineStreakMeterIntroduction : public TutorialIntroduction {
public:
    static constexpr const char* NO_ENTRIES_LINE = " is left for another level: the streak meter shows no entries";

    explicit TutorialRoutineStreakMeterIntroduction(const Row& row) : TutorialIntroduction(row) {}

    void OnPrepareRoutine() override;

    UI::Elements::GameViewStreakCounter* StreakMeter() const { return m_StreakMeter.Get(); }
    const TutorialStreakMeterLift& MeterLift() const { return m_MeterLift; }

protected:
    // Whether the meter is raised when the routine is prepared rather than when the explanation begins.
    virtual bool LiftsMeterWhenPrepared() const { return false; }
    // The meter of the open game view (inactive children included); false without one.
    bool ResolveStreakMeter();
    Engine::Coroutine Explanation();

    Engine::Handle<UI::Elements::GameViewStreakCounter> m_StreakMeter;
    TutorialStreakMeterLift m_MeterLift;
};

} // namespace Velmora::Game::Tutorial
