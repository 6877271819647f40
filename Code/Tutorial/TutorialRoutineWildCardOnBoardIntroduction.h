#pragma once
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Tutorial/TutorialRoutineCardTypeIntroduction.h"

namespace Velmora::Game::Tutorial {

// The introduction of a wild card on the board (dealt in the level or placed by the three-wild-cards
// booster): it waits, across board changes, until one is uncovered, then points at the first of them.
class TutorialRoutineWildCardOnBoardIntroduction : public TutorialRoutineCardTypeIntroduction<WildCard> {
public:
    static constexpr const char* CLEARABLE_LINE = "target became clearable :)";

    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineWildCardOnBoardIntroduction>(routine);
    }
    std::string Identifier() const override { return "WildCard on Board Introduction"; }
    Engine::Coroutine Routine() override;

private:
    RoutineTrigger m_Trigger;
};

} // namespace Velmora::Game::Tutorial
