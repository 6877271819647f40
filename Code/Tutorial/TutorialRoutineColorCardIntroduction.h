/*
 * Binds the shared card-type introduction to ColorCard, supplying the trigger it owns, its
 * conflict answer and its identifier.
 */
#pragma once
#include "Code/Game/Card/Kinds/ColorCard.h"
#include "Code/Tutorial/TutorialRoutineCardTypeIntroduction.h"

namespace Velmora::Game::Tutorial {

// The introduction of a colour card on the board, in the first level that deals one.
class TutorialRoutineColorCardIntroduction
    : public TutorialRoutineCardTypeIntroduction<ColorCard>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineSuitCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineExtraCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineWildcardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineRankShiftRankCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineMegaCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineFaceUpCardIntroduction> {
public:
    // Tests the level's card records (ColorCardModel), whereas the template argument above names
    // the card on the table (ColorCard).
    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override { return DeclaresConflict<TutorialRoutineColorCardIntroduction>(routine); }
    // TutorialRoutineConflicts looks introductions up by this exact string; changed here alone, it
    // would match no group, and a chosen ColorCard would no longer keep out, say, "MegaCard
    // Introduction".
    std::string Identifier() const override { return "ColorCard Introduction"; }

private:
    RoutineTrigger m_Trigger;
};

} // namespace Velmora::Game::Tutorial
