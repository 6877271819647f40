/*
 * Teaches a lock and its key in two steps, each waiting until its card is uncovered. The lock's
 * step ends on a tap after a delay; the key's step limits presses to the key and completes once it
 * is pressed. The stage is released between the two. ResolveComponentDependancies must find the
 * board before OnPrepareRoutine looks up both cards there, and Routine relies on those targets.
 * ReadAuthoredFields fills the settings that OpenStage shows for each step.
 */
#include "Code/Tutorial/TutorialRoutineLockKeyCardIntroduction.h"

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionWithdraw.h"
#include "Code/Tutorial/YieldInstructions/WaitForTapDown.h"
#include "Code/Tutorial/YieldInstructions/WaitForTapInput.h"
#include "Code/Game/Utility/CardEntityObstructionUtility.h"
#include "Code/Input/ExtendedInputModule.h"

namespace Velmora::Game::Tutorial {

using Config::ConfigJson;

TutorialRoutineLockKeyCardIntroduction::TutorialRoutineLockKeyCardIntroduction()
    : TutorialIntroduction(TutorialIntroductions::LOCK_KEY) {}

bool TutorialRoutineLockKeyCardIntroduction::Available(const GameModeContents& contents) {
    if (!contents.Level) return false;
    // Each step follows a single card, so a level with two keys and one lock is refused, as is one
    // with neither.
    return contents.Level->BoardCardsOfType<Data::Card::KeyCardModel>().size() == 1 &&
           contents.Level->BoardCardsOfType<Data::Card::LockCardModel>().size() == 1;
}

bool TutorialRoutineLockKeyCardIntroduction::ResolveComponentDependancies(GameMode& game) {
    m_Board = game.Owner().GetComponentInChildren<BoardCardCollection>(false);
    return static_cast<bool>(m_Board);
}

void TutorialRoutineLockKeyCardIntroduction::OnPrepareRoutine() {
    // Cleared first, so that targets from an earlier preparation do not linger when the board is
    // gone.
    m_KeyTarget = {};
    m_LockTarget = {};
    if (BoardCardCollection* board = m_Board.Get()) {
        m_KeyTarget = board->Owner().GetComponentInChildren<KeyCard>(false);
        m_LockTarget = board->Owner().GetComponentInChildren<LockCard>(false);
    }
}

void TutorialRoutineLockKeyCardIntroduction::OpenStage(CardEntity& card, const DialogueSettings& settings) {
    // The position is computed once, from where the card stands at this call plus the authored
    // offset.
    m_PointerView = TutorialPresentation::OpenPointerAt(card.GetTransform().Position() + settings.PointerOffset, settings.PointType);
    m_DialogueView = TutorialPresentation::OpenDialogue(settings.Text, settings.Position);
}

Engine::Coroutine TutorialRoutineLockKeyCardIntroduction::Routine() {
    // Returning early here or further down leaves the introduction without SetCompleted(true).
    if (!m_LockTarget || !m_KeyTarget || !m_Board) co_return;
    // Obstruction is tested before waiting, so a lock that is already free goes straight on;
    // otherwise it is tested again after each card leaves the board.
    while (m_LockTarget && m_Board && CardEntityObstructionUtility::IsObstructed(*m_LockTarget))
        co_await WaitForCardCollectionWithdraw(*m_Board);
    co_await TakeStage();
    // Waiting for the stage can outlast the cards or the board, so the handles are checked again.
    if (!m_LockTarget || !m_KeyTarget || !m_Board) co_return;

    OpenStage(*m_LockTarget, m_DialogueLockCard);
    // The wait for a tap begins only after this delay: with a DismissalDelay of 2, the text stays
    // up for at least two seconds.
    co_await Engine::WaitSeconds(m_DialogueLockCard.DismissalDelay);
    co_await WaitForTapInput();
    // Closed here because the key's step opens its own hand and dialogue into these same handles.
    if (auto* pointer = m_PointerView.Get()) pointer->Close();
    if (auto* box = m_DialogueView.Get()) box->Close();
    // While the key is still covered another introduction may have the screen.
    ReleaseStage();

    while (m_KeyTarget && m_Board && CardEntityObstructionUtility::IsObstructed(*m_KeyTarget))
        co_await WaitForCardCollectionWithdraw(*m_Board);
    if (!m_KeyTarget || !m_Board) co_return;
    co_await TakeStage();
    if (!m_KeyTarget || !m_Board) co_return;
    OpenStage(*m_KeyTarget, m_DialogueUnlockAvailable);
    Card::RevealableBehaviour* revealable = nullptr;
    if (m_KeyTarget->Revealable(revealable))
        while (m_KeyTarget && m_KeyTarget->Revealable(revealable) && revealable->Revealing()) co_await Engine::NextFrame{};
    if (!m_KeyTarget) co_return;
    OpenGate<UI::Input::ExtendedInputModule::PointerDownLimitScope>(&m_KeyTarget->Owner(), true);
    // Ends on the press that reached the key (the gate lifts on it); a press elsewhere is refused by the
    // gate and must not count as the player having pressed the key.
    while (true) {
        co_await WaitForTapDown();
        // Also leaves the loop when the key is gone, which the check below turns into an end
        // without completion.
        if (!m_KeyTarget || !UI::Input::ExtendedInputModule::HasPointerDownLimit()) break;
        co_await Engine::NextFrame{};
    }
    if (!m_KeyTarget) co_return;
    ReleaseGates();
    SetCompleted(true);
    co_await Engine::NextFrame{};
}

void TutorialRoutineLockKeyCardIntroduction::ReadSettings(const nlohmann::json& entry, std::string_view key,
                                                          DialogueSettings& settings, std::string_view file,
                                                          std::string_view where) {
    const nlohmann::json* object = ConfigJson::Find(entry, key);
    // An entry without this key keeps the settings as they were; likewise, each field left out of
    // the object keeps its value.
    if (!object) return;
    const std::string at = ConfigJson::Path(where, key);
    ConfigJson::RequireObject(*object, file, at);
    // The numbers are cast straight to the enum, so this table has to follow the enumerators'
    // values.
    if (ConfigJson::Find(*object, "PointType"))
        settings.PointType = static_cast<UI::TutorialPointerView::PointType>(
            ConfigJson::EnumByNameOrNumber(*object, "PointType", {{"Tappable", 0}, {"Pointable", 1}}, "PointType", file, at));
    // Numbered row by row, three to a row: BotLeft is 2 * 3 + 0 = 6 and MidRight is 1 * 3 + 2 = 5.
    if (ConfigJson::Find(*object, "Position"))
        settings.Position = static_cast<DialoguePosition>(ConfigJson::EnumByNameOrNumber(
            *object, "Position",
            {{"TopLeft", 0}, {"TopMiddle", 1}, {"TopRight", 2}, {"MidLeft", 3}, {"MidMiddle", 4}, {"MidRight", 5},
             {"BotLeft", 6}, {"BotMiddle", 7}, {"BotRight", 8}},
            "DialoguePosition", file, at));
    settings.PointerOffset = ReadVector(*object, "PointerOffset", settings.PointerOffset, file, at);
    if (ConfigJson::Find(*object, "Text")) settings.Text = ConfigJson::Text(*object, "Text", file, at);
    if (ConfigJson::Find(*object, "DismissalDelay")) {
        settings.DismissalDelay = Config::ConfigAsset::Float(*object, "DismissalDelay", settings.DismissalDelay, file, at);
        // Both ends are allowed: 0 and 60 pass, while -1 or 61 is reported with the field's full
        // path.
        if (settings.DismissalDelay < 0 || settings.DismissalDelay > 60)
            ConfigJson::Fail(file, ConfigJson::Path(at, "DismissalDelay"), "is out of the range 0...60");
    }
}

void TutorialRoutineLockKeyCardIntroduction::ReadAuthoredFields(const nlohmann::json& entry, std::string_view file,
                                                                std::string_view where) {
    // The base class reads its own fields from the same entry; without this call they would be
    // ignored for this introduction.
    TutorialRoutine::ReadAuthoredFields(entry, file, where);
    ReadSettings(entry, "m_DialogueLockCard", m_DialogueLockCard, file, where);
    ReadSettings(entry, "m_DialogueUnlockAvailable", m_DialogueUnlockAvailable, file, where);
}

} // namespace Velmora::Game::Tutorial
