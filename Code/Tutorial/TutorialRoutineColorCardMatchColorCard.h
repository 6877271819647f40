#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineNames.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"

namespace Velmora::Game::Tutorial {

// A colour card on the pile takes any colour card: on a level with several colour cards, once a colour
// card lands on the pile and a colour card of the board is free, the hand points at that card and only it
// takes a press, until the next card lands on the pile.
class TutorialRoutineColorCardMatchColorCard : public TutorialRoutine {
public:
    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineColorCardMatchColorCard();

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineColorCardMatchColorCard>(routine);
    }
    std::string Identifier() const override { return "ColorCard match with ColorCard"; }
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;
    void OnComplete() override { UnloadViews(); }
    void OnCancelled() override { UnloadViews(); }

    UI::TutorialPointerView* PointerView() const { return m_PointerView.Get(); }
    UI::TutorialDialogueView* DialogueView() const { return m_DialogueView.Get(); }

private:
    void UnloadViews();

    RoutineTrigger m_Trigger;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;
};

} // namespace Velmora::Game::Tutorial
