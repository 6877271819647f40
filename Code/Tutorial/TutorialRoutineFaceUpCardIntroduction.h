/*
 * Introduces a card by its behaviour instead of its class: the shared introduction is bound to the
 * general CardEntity, and the target is looked up through CardBehaviourType::FaceUp. The trigger
 * asks for the same behaviour, so the level test and the target search agree.
 */
#pragma once
#include "Code/Tutorial/TutorialRoutineCardTypeIntroduction.h"

namespace Velmora::Game::Tutorial {

// The introduction of a card that lies face up whatever covers it on the board, in the first level that deals one.
class TutorialRoutineFaceUpCardIntroduction
    : public TutorialRoutineCardTypeIntroduction<CardEntity>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineTwoHitpointIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineExtraCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineWildcardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineSuitCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineRankShiftRankCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineMegaCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineColorCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineWildCardOnBoardIntroduction> {
public:
    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override { return DeclaresConflict<TutorialRoutineFaceUpCardIntroduction>(routine); }
    // TutorialRoutineConflicts finds the introduction by this exact string. It and "TwoHitpoints
    // Introduction" keep each other out through two separate groups, so the one considered first
    // runs.
    std::string Identifier() const override { return "FaceUp Introduction"; }
    UI::TutorialPointerView::PointType PointerType() const override { return UI::TutorialPointerView::PointType::Pointable; }
    // CardEntity alone would not tell a face-up card from another, so the search goes by
    // behaviour. Keep the value equal to the trigger's, or a level could qualify without a
    // matching target.
    bool TryResolveCardTarget(CardEntity*& target) override {
        return TryResolveCardWithBehaviour(target, CardBehaviourType::FaceUp);
    }

private:
    RoutineTrigger m_Trigger;
};

} // namespace Velmora::Game::Tutorial
