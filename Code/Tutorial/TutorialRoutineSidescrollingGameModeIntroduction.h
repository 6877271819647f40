#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineNames.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"

namespace Velmora::Game::Tutorial {

// The side-scrolling level's introduction: the hand points at the leftmost board card, a box explains the
// mode, and the first tap after a short delay completes it. No gate: that tap also plays.
class TutorialRoutineSidescrollingGameModeIntroduction
    : public TutorialRoutine,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineStreakIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineExtraCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineWildcardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineSuitCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineRankShiftRankCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineMegaCardIntroduction>,
      public TutorialRoutine::IRoutineConflict<TutorialRoutineFaceUpCardIntroduction> {
public:
    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineSidescrollingGameModeIntroduction();

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineSidescrollingGameModeIntroduction>(routine);
    }
    std::string Identifier() const override { return "Side Scrolling Introduction"; }
    bool ResolveComponentDependancies(GameMode& game) override;
    // The same lookup among the active children of any table root (the game mode's object in play).
    bool ResolveFrom(Engine::SceneObject& root);
    Engine::Coroutine Routine() override;
    void OnComplete() override;
    void OnCancelled() override;

    // The board card with the smallest world x (the first of equals, in board order); false on an empty board.
    bool ResolvePointerTarget(CardEntity*& target) const;
    // Where the hand points for a card: the board's world position + the card's local position + the offset.
    Engine::Vector2 PointerTargetFor(const CardEntity& card) const;

    UI::TutorialPointerView* PointerView() const { return m_PointerView.Get(); }
    UI::TutorialDialogueView* DialogueView() const { return m_DialogueView.Get(); }

private:
    void UnloadViews();

    RoutineTrigger m_Trigger;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
};

} // namespace Velmora::Game::Tutorial
