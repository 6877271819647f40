#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineNames.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"

namespace Velmora::Game::Tutorial {

// On a level with one lock and one key: the lock is explained once it is free (a tap closes that stage),
// then the key once it is free, and only the key takes the next press.
class TutorialRoutineLockKeyCardIntroduction : public TutorialRoutine {
public:
    // The pointer and text of one stage, as authored.
    struct DialogueSettings {
        UI::TutorialPointerView::PointType PointType = UI::TutorialPointerView::PointType::Tappable;
        DialoguePosition Position = DialoguePosition::TopLeft;
        Engine::Vector3 PointerOffset;
        std::string Text;
        float DismissalDelay = 0;
    };

    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineLockKeyCardIntroduction>(routine);
    }
    std::string Identifier() const override { return "Lock & Key card Introduction"; }
    bool ResolveComponentDependancies(GameMode& game) override;
    void OnPrepareRoutine() override;
    Engine::Coroutine Routine() override;
    void OnComplete() override { UnloadViews(); }
    void OnCancelled() override { UnloadViews(); }
    void ReadAuthoredFields(const nlohmann::json& entry, std::string_view file, std::string_view where) override;

    UI::TutorialPointerView* PointerView() const { return m_PointerView.Get(); }
    UI::TutorialDialogueView* DialogueView() const { return m_DialogueView.Get(); }

    DialogueSettings m_DialogueLockCard;
    DialogueSettings m_DialogueUnlockAvailable;

private:
    void UnloadViews();
    void OpenStage(CardEntity& card, const DialogueSettings& settings);
    static void ReadSettings(const nlohmann::json& entry, std::string_view key, DialogueSettings& settings,
                             std::string_view file, std::string_view where);

    RoutineTrigger m_Trigger;
    Engine::Handle<LockCard> m_LockTarget;
    Engine::Handle<KeyCard> m_KeyTarget;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;
};

} // namespace Velmora::Game::Tutorial
