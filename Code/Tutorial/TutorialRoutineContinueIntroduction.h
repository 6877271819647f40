#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineNames.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"

namespace Velmora::Game::Tutorial {

// The first out-of-cards moment once continues are unlocked: one continue is given, the screen keeps only
// its continue button (shown as free), and the screen is lifted into a lightbox where only that button
// takes a press. Completed when the screen has closed.
class TutorialRoutineContinueIntroduction : public TutorialRoutine {
public:
    static constexpr const char* WAITING_LINE = "waiting for rack empty";
    static constexpr const char* SOURCE = "tutorial";

    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineContinueIntroduction();

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineContinueIntroduction>(routine);
    }
    std::string Identifier() const override { return "Continue Introduction"; }
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;
    void OnComplete() override;
    void OnCancelled() override;

    UI::UILightboxView* Lightbox() const { return m_Lightbox.Get(); }
    UI::TutorialPointerView* PointerView() const { return m_PointerView.Get(); }
    UI::TutorialDialogueView* DialogueView() const { return m_DialogueView.Get(); }

private:
    void UnloadViews();

    RoutineTrigger m_Trigger;
    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<UI::UILightboxView> m_Lightbox;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
};

} // namespace Velmora::Game::Tutorial
