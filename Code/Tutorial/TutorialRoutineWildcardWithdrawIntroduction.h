#pragma once
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Tutorial/TutorialIntroduction.h"
#include "Code/Tutorial/TutorialStreakMeterLift.h"

namespace Velmora::UI::Elements {
class GameViewStreakCounter;
}
namespace Velmora::Game::Streak {
class StreakCounter;
}

namespace Velmora::Game::Tutorial {

// A wild card drawn from the rack while a run is going does not break the run: the first time that
// happens, the streak meter and the drawn card are lifted above a lightbox and a box explains it.
class TutorialRoutineWildcardWithdrawIntroduction : public TutorialIntroduction {
public:
    static constexpr const char* CARD_LAYER = "UI_2";

    TutorialRoutineWildcardWithdrawIntroduction();

    // A level that racks a wild card, or one whose run pays wild cards once the streak is unlocked.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    void OnPrepareRoutine() override;
    Engine::Coroutine Routine() override;

    const TutorialStreakMeterLift& MeterLift() const { return m_MeterLift; }

private:
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<Streak::StreakCounter> m_StreakCounter;
    Engine::Handle<UI::Elements::GameViewStreakCounter> m_StreakMeter;
    TutorialStreakMeterLift m_MeterLift;
    Engine::Handle<WildCard> m_Target;
};

} // namespace Velmora::Game::Tutorial
