/*
 * Ties the shared card-type introduction to RankShiftRankCard. Whether it applies is asked of the
 * nested trigger, which looks at a level's contents; whether it clashes with another routine is
 * asked of ConflictsWith, which relies on the shared helper. The conflict bases list the other
 * card introductions, the mega card's among them, and that one lists this class in return.
 */
#pragma once
#include "Code/Game/Card/Kinds/RankShiftRankCard.h"
#include "Code/Tutorial/TutorialRoutineCardTypeIntroduction.h"

namespace Velmora::Game::Tutorial {

// The introduction of a rank-shift card on the board, in the first level that deals one.
class TutorialRoutineRankShiftRankCardIntroduction
    : public TutorialRoutineCardTypeIntroduction<RankShiftRankCard>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineExtraCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineWildcardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineSuitCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineMegaCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineFaceUpCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineColorCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineWildCardOnBoardIntroduction> {
public:
    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    // The trigger is a member, so the reference is valid only while the routine exists.
    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    // The helper must be given this class, not the shared base.
    bool ConflictsWith(const TutorialRoutine& routine) const override { return DeclaresConflict<TutorialRoutineRankShiftRankCardIntroduction>(routine); }
    std::string Identifier() const override { return "RankShift RankCard Introduction"; }

private:
    RoutineTrigger m_Trigger;
};

} // namespace Velmora::Game::Tutorial
