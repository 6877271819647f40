/*
 * Ties the shared card-type introduction to MegaCard. The nested trigger judges a level's
 * contents, while the conflict bases name the other card introductions this one is declared
 * against. Trigger hands out the routine's own trigger member, and ConflictsWith leaves the answer
 * to the shared DeclaresConflict helper.
 */
#pragma once
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Tutorial/TutorialRoutineCardTypeIntroduction.h"

namespace Velmora::Game::Tutorial {

// The introduction of a mega card on the board, in the first level that deals one.
class TutorialRoutineMegaCardIntroduction
    : public TutorialRoutineCardTypeIntroduction<MegaCard>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineExtraCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineWildcardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineSuitCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineRankShiftRankCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineFaceUpCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineColorCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineWildCardOnBoardIntroduction> {
public:
    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    // The reference points into this object, so it must not be kept longer than the routine lives.
    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    // The template argument has to name this class itself.
    bool ConflictsWith(const TutorialRoutine& routine) const override { return DeclaresConflict<TutorialRoutineMegaCardIntroduction>(routine); }
    std::string Identifier() const override { return "MegaCard Introduction"; }

private:
    RoutineTrigger m_Trigger;
};

} // namespace Velmora::Game::Tutorial
