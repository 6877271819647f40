#pragma once
#include <string>

#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game::Tutorial {

// An introduction of the game: what every one has in the same form comes from its row of the table
// (TutorialIntroductions): its identifier, the name its trigger is logged by, its authored defaults, and
// the introductions it keeps out (TutorialRoutineConflicts, by identifier). What each one watches for,
// shows and records is its own class's. The hand, the box and the lightbox it opens are put away when it
// completes or is cancelled.
class TutorialIntroduction : public TutorialRoutine {
public:
    struct Row {
        // The class the collection names ("TutorialRoutineBoardIntroduction"); the logs name the trigger after it.
        const char* Type = "";
        // Saved: names the completion and invoked records. Never changed.
        const char* Identifier = "";
        // The authored values an entry of the collection leaves out.
        DialoguePosition Position = DialoguePosition::MidRight;
        const char* DialogueText = "Placeholder text";
        Engine::Vector3 PointerOffset;
        float DismissalDelay = 0;
    };

    explicit TutorialIntroduction(const Row& row);
    // Its trigger answers for it: an introduction is never copied.
    TutorialIntroduction(const TutorialIntroduction&) = delete;
    TutorialIntroduction& operator=(const TutorialIntroduction&) = delete;

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override;
    std::string Identifier() const override { return m_Row.Identifier; }
    void OnComplete() override { UnloadViews(); }
    void OnCancelled() override { UnloadViews(); }

    // Whether a level attempt calls for the introduction (its trigger).
    virtual bool Available(const GameModeContents& contents) = 0;

    UI::UILightboxView* Lightbox() const { return m_Lightbox.Get(); }
    UI::TutorialPointerView* PointerView() const { return m_PointerView.Get(); }
    UI::TutorialDialogueView* DialogueView() const { return m_DialogueView.Get(); }

protected:
    void UnloadViews();

    Engine::Handle<UI::UILightboxView> m_Lightbox;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;

private:
    // Asks the introduction, and is logged by the name the introduction's class has always given its trigger.
    class RowTrigger : public TutorialRoutineTrigger {
    public:
        explicit RowTrigger(TutorialIntroduction& introduction) : m_Introduction(introduction) {}
        bool Available(const GameModeContents& contents) override { return m_Introduction.Available(contents); }
        std::string TypeName() const override;

    private:
        TutorialIntroduction& m_Introduction;
    };

    const Row& m_Row;
    RowTrigger m_Trigger{*this};
};

} // namespace Velmora::Game::Tutorial
