#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Tutorial/TutorialIntroduction.h"

namespace Velmora::Game::Tutorial {

// On a level with one lock and one key: the lock is explained once it is free (a tap closes that stage),
// then the key once it is free, and only the key takes the next press.
class TutorialRoutineLockKeyCardIntroduction : public TutorialIntroduction {
public:
    // The pointer and text of one stage, as authored.
    struct DialogueSettings {
        UI::TutorialPointerView::PointType PointType = UI::TutorialPointerView::PointType::Tappable;
        DialoguePosition Position = DialoguePosition::TopLeft;
        Engine::Vector3 PointerOffset;
        std::string Text;
        float DismissalDelay = 0;
    };

    TutorialRoutineLockKeyCardIntroduction();

    // A level that deals one lock and one key.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    void OnPrepareRoutine() override;
    Engine::Coroutine Routine() override;
    void ReadAuthoredFields(const nlohmann::json& entry, std::string_view file, std::string_view where) override;

    DialogueSettings m_DialogueLockCard;
    DialogueSettings m_DialogueUnlockAvailable;

private:
    void OpenStage(CardEntity& card, const DialogueSettings& settings);
    static void ReadSettings(const nlohmann::json& entry, std::string_view key, DialogueSettings& settings,
                             std::string_view file, std::string_view where);

    Engine::Handle<LockCard> m_LockTarget;
    Engine::Handle<KeyCard> m_KeyTarget;
    Engine::Handle<BoardCardCollection> m_Board;
};

} // namespace Velmora::Game::Tutorial
