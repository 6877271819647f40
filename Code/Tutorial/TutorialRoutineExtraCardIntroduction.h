/*
 * Binds the shared card-type introduction to ExtraCard and changes how the hand is shown, through
 * its point type and its angle. The trigger it owns judges the level, and the conflict answer and
 * identifier settle which introductions can share a level with it.
 */
#pragma once
#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Tutorial/TutorialRoutineCardTypeIntroduction.h"

namespace Velmora::Game::Tutorial {

// The introduction of an extra card (the hand only shows it, pointing sideways) on the board, in the first level that deals one.
class TutorialRoutineExtraCardIntroduction
    : public TutorialRoutineCardTypeIntroduction<ExtraCard>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineWildcardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineSuitCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineRankShiftRankCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineMegaCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineFaceUpCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineColorCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineWildCardOnBoardIntroduction> {
public:
    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override { return DeclaresConflict<TutorialRoutineExtraCardIntroduction>(routine); }
    // TutorialRoutineConflicts lists this exact string on both sides: chosen, it keeps out
    // "WildCard on Board Introduction"; once "Side Scrolling Introduction" is chosen, it is kept
    // out itself.
    std::string Identifier() const override { return "ExtraCard Introduction"; }
    UI::TutorialPointerView::PointType PointerType() const override { return UI::TutorialPointerView::PointType::Pointable; }
    // Replaces whatever angle m_PointerAngle held each time the routine is prepared.
    void OnPrepareRoutine() override { m_PointerAngle = 0; }

private:
    RoutineTrigger m_Trigger;
};

} // namespace Velmora::Game::Tutorial
