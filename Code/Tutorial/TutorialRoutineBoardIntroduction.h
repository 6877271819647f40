#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineNames.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"

namespace Velmora::Game::Tutorial {

// The first level's introduction: a box explains clearing, and a tapping hand shows over a board card that
// can go on the pile now, moving on after every clear, until the board is empty.
class TutorialRoutineBoardIntroduction : public TutorialRoutine {
public:
    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineBoardIntroduction();

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineBoardIntroduction>(routine);
    }
    std::string Identifier() const override { return "Board Withdraw Introduction"; }
    bool ResolveComponentDependancies(GameMode& game) override;
    // The same lookup among the active children of any table root (the game mode's object in play).
    bool ResolveFrom(Engine::SceneObject& root);
    Engine::Coroutine Routine() override;
    void OnComplete() override;
    void OnCancelled() override;

    UI::TutorialPointerView* PointerView() const { return m_PointerView.Get(); }
    UI::TutorialDialogueView* DialogueView() const { return m_DialogueView.Get(); }

private:
    bool TableAlive() const { return m_Board && m_Cleared; }
    void UnloadViews();

    RoutineTrigger m_Trigger;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
};

} // namespace Velmora::Game::Tutorial
