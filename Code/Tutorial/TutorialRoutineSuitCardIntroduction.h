/*
 * Ties the card type introduction for SuitCard to a trigger that reads the level's contents, and
 * declares through its base classes which other introductions it conflicts with.
 */
#pragma once
#include "Code/Game/Card/Kinds/SuitCard.h"
#include "Code/Tutorial/TutorialRoutineCardTypeIntroduction.h"

namespace Velmora::Game::Tutorial {

// The introduction of a suit card on the board, in the first level that deals one.
class TutorialRoutineSuitCardIntroduction
    : public TutorialRoutineCardTypeIntroduction<SuitCard>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineExtraCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineWildcardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineRankShiftRankCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineMegaCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineFaceUpCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineColorCardIntroduction> {
public:
    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    // The trigger is a member handed out by reference, so it must not be used after the routine is
    // gone.
    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    // Passes its own type, whose IRoutineConflict bases are the conflict list; a further conflict
    // is declared there, not here.
    bool ConflictsWith(const TutorialRoutine& routine) const override { return DeclaresConflict<TutorialRoutineSuitCardIntroduction>(routine); }
    std::string Identifier() const override { return "SuitCard Introduction"; }

private:
    RoutineTrigger m_Trigger;
};

} // namespace Velmora::Game::Tutorial
