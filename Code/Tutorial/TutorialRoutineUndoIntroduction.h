#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Tutorial/TutorialIntroduction.h"

namespace Velmora::UI::Elements {
class UndoConsumableRenderer;
}

namespace Velmora::Game::Tutorial {

// The first wasteful draw once undo is unlocked (a draw from the rack while a board card could have been
// cleared): one undo is given, the rack is shut, and the undo button is lifted into a lightbox where only
// it takes a press. Completed when the undone card is back in the rack.
class TutorialRoutineUndoIntroduction : public TutorialIntroduction {
public:
    // The rack's gate label (only logged when the rack refuses a draw).
    static constexpr const char* RACK_GATE_REASON = "windmill booster routine";
    static constexpr const char* SOURCE = "tutorial";
    // Set (to 1) in the preferences store under the identifier plus this once the free undo is given.
    static constexpr const char* GRANTED_SUFFIX = ".Granted";

    TutorialRoutineUndoIntroduction();

    // Once undo is unlocked.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;

private:
    bool TableAlive() const { return m_Board && m_Cleared && m_Rack && m_UndoRenderer; }

    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<UI::Elements::UndoConsumableRenderer> m_UndoRenderer;
};

} // namespace Velmora::Game::Tutorial
