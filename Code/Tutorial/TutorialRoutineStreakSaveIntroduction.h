#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Tutorial/TutorialIntroduction.h"

namespace Velmora::UI::Elements {
class WildcardConsumableRenderer;
}
namespace Velmora::Game::Streak {
class StreakCounter;
}

namespace Velmora::Game::Tutorial {

// A run one clear short of its target with nothing on the board to clear: a draw would break it, so one
// wild card is given and the wild-card button is lifted into a lightbox where only it takes a press. The
// run survives on the wild card. Only on a level with streak rewards (a target above 0).
class TutorialRoutineStreakSaveIntroduction : public TutorialIntroduction {
public:
    static constexpr const char* GATE_REASON = "streak save";
    static constexpr const char* SOURCE = "tutorial";

    TutorialRoutineStreakSaveIntroduction();

    // Once wild cards can be bought.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;
    void OnCancelled() override;

    // A run that one more clear completes: the level has a target (above 0) and the run is one short.
    static bool OneShortOfTarget(int target, int local) { return target > 0 && target - local == 1; }

private:
    void LogUnobstructed(const std::string& prefix) const;

    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<UI::Elements::WildcardConsumableRenderer> m_WildcardConsumableRenderer;
    Engine::Handle<Streak::StreakCounter> m_StreakCounter;
};

} // namespace Velmora::Game::Tutorial
