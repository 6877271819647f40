#pragma once
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineNames.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"

namespace Velmora::Game::Tutorial {

// The first wild card on the cleared pile once wild cards can be bought (bought, drawn or cleared): the
// board is shut while it explains, the card is drawn above a lightbox and the hand points at the pile;
// a tap after a short delay completes it.
class TutorialRoutineWildcardIntroduction : public TutorialRoutine,
                                            public TutorialRoutine::IRoutineConflict<TutorialRoutineStreakSaveIntroduction> {
public:
    static constexpr const char* BOARD_GATE_REASON = "WildCard introduction deposit await";
    // Above the lightbox: a canvas draws over every sprite of its own layer, so the card takes the layer
    // above the dark layer's, and the hand follows it there to stay on top of it.
    static constexpr const char* CARD_LAYER = "UI_2";

    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineWildcardIntroduction();

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineWildcardIntroduction>(routine);
    }
    std::string Identifier() const override { return "WildCard Introduction"; }
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;
    void OnComplete() override;
    void OnCancelled() override;

    UI::UILightboxView* Lightbox() const { return m_Lightbox.Get(); }
    UI::TutorialPointerView* PointerView() const { return m_PointerView.Get(); }
    UI::TutorialDialogueView* DialogueView() const { return m_DialogueView.Get(); }

private:
    void UnloadViews();
    void PutCardBack();

    RoutineTrigger m_Trigger;
    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<WildCard> m_Target;
    Engine::Handle<UI::UILightboxView> m_Lightbox;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
};

} // namespace Velmora::Game::Tutorial
