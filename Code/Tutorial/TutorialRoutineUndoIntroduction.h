#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineNames.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"

namespace Velmora::UI::Elements {
class UndoConsumableRenderer;
}

namespace Velmora::Game::Tutorial {

// The first wasteful draw once undo is unlocked (a draw from the rack while a board card could have been
// cleared): one undo is given, the rack is shut, and the undo button is lifted into a lightbox where only
// it takes a press. Completed when the undone card is back in the rack.
class TutorialRoutineUndoIntroduction : public TutorialRoutine,
                                        public TutorialRoutine::IRoutineConflict<TutorialRoutineStreakBrokenIntroduction> {
public:
    // The rack's gate label (only logged when the rack refuses a draw).
    static constexpr const char* RACK_GATE_REASON = "windmill booster routine";
    static constexpr const char* SOURCE = "tutorial";
    // Set (to 1) in the preferences store under the identifier plus this once the free undo is given.
    static constexpr const char* GRANTED_SUFFIX = ".Granted";

    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineUndoIntroduction();

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineUndoIntroduction>(routine);
    }
    std::string Identifier() const override { return "Undo Introduction"; }
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;
    void OnComplete() override;
    void OnCancelled() override;

    UI::UILightboxView* Lightbox() const { return m_Lightbox.Get(); }
    UI::TutorialPointerView* PointerView() const { return m_PointerView.Get(); }
    UI::TutorialDialogueView* DialogueView() const { return m_DialogueView.Get(); }

private:
    void UnloadViews();
    bool TableAlive() const { return m_Board && m_Cleared && m_Rack && m_UndoRenderer; }

    RoutineTrigger m_Trigger;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<UI::Elements::UndoConsumableRenderer> m_UndoRenderer;
    Engine::Handle<UI::UILightboxView> m_Lightbox;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;
};

} // namespace Velmora::Game::Tutorial
