/*
 * Introduces one kind of card, chosen by the row given at construction. Available looks through
 * the level's records, while the routine looks through the live cards of the resolved board and
 * hands the topmost match to Explain. Explain waits for the stage, opens the hand and box, and
 * completes after the delay and a tap. Handles carry the card and board across those waits, since
 * either can disappear meanwhile.
 */
#include "Code/Tutorial/TutorialRoutineCardKindIntroduction.h"

#include <string>

#include "Code/Extensions/TypeExtensions.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/CardKinds.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForTapInput.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Tutorial {

namespace {
// Whether the card is of the kind's class (or one derived from it), as the board's typed fetches answer.
bool IsOfKind(const CardEntity& card, Data::Card::CardKind kind) {
    // Stays false unless the cast succeeds; dynamic_cast also accepts classes derived from the
    // kind's class.
    bool is = false;
    CardKinds::Dispatch(kind, [&](auto entry) { is = dynamic_cast<const typename decltype(entry)::Type*>(&card) != nullptr; });
    return is;
}

// The card class the row introduces, as the log names it ("ExtraCard"; "CardEntity" for a behaviour).
std::string IntroducedTypeName(const std::optional<Data::Card::CardKind>& kind) {
    std::string name = TypeExtensions::ToPrettyType<CardEntity>();
    if (kind)
        CardKinds::Dispatch(*kind, [&](auto entry) { name = TypeExtensions::ToPrettyType<typename decltype(entry)::Type>(); });
    return name;
}
} // namespace

// The row is kept by reference, so it must outlive the routine.
TutorialRoutineCardKindIntroduction::TutorialRoutineCardKindIntroduction(const Row& row)
    : TutorialIntroduction(row.Introduction), m_Row(row) {}

bool TutorialRoutineCardKindIntroduction::Available(const GameModeContents& contents) {
    if (!contents.Level) return false;
    for (const auto& record : contents.Level->BoardCards()) {
        if (!record) continue;
        // A row with a kind ignores its behaviour. The kind must be equal here, whereas Introduces
        // also accepts derived card classes.
        if (m_Row.Kind ? record->Kind() == *m_Row.Kind : record->HasBehaviour(m_Row.Behaviour)) return true;
    }
    return false;
}

bool TutorialRoutineCardKindIntroduction::ResolveComponentDependancies(GameMode& game) {
    m_GameInstance = &game;
    m_Board = game.Owner().GetComponentInChildren<BoardCardCollection>(false);
    return static_cast<bool>(m_Board);
}

bool TutorialRoutineCardKindIntroduction::Introduces(const CardEntity& card) const {
    if (m_Row.Kind) return IsOfKind(card, *m_Row.Kind);
    return card.Model() && card.Model()->HasBehaviour(m_Row.Behaviour);
}

bool TutorialRoutineCardKindIntroduction::TryResolveCardTarget(CardEntity*& target) const {
    target = nullptr;
    BoardCardCollection* board = m_Board.Get();
    if (!board) return false;
    for (CardEntity* card : board->Cards()) {
        if (!card || !Introduces(*card)) continue;
        // The strict comparison keeps the first of equals: priorities 3, 7, 7 select the second
        // card.
        if (!target || card->SortingPriority() > target->SortingPriority()) target = card;
    }
    return target != nullptr;
}

Engine::Coroutine TutorialRoutineCardKindIntroduction::Routine() {
    CardEntity* target = nullptr;
    if (!TryResolveCardTarget(target)) {
        GameMode* game = m_GameInstance.Get();
        // The game or its level may be gone by now, in which case the log line has an empty level
        // name.
        const std::string level = game && game->GameContents && game->GameContents->Level ? game->Level().Name() : std::string();
        Engine::Log::Info("<color=yellow>" + level + " doesn't have any " + IntroducedTypeName(m_Row.Kind) +
                          " instances to introduce .. </color>");
        co_return;
    }
    m_CardTarget = target;
    co_await Explain(*target);
}

Engine::Coroutine TutorialRoutineCardKindIntroduction::Explain(CardEntity& chosen) {
    Engine::Handle<CardEntity> target(&chosen);
    co_await TakeStage();
    // The card may have gone while another introduction had the screen: the topmost one left is shown.
    if (!target) {
        CardEntity* other = nullptr;
        // Ending without completion leaves the record unwritten, so a later level can still offer
        // this introduction.
        if (!TryResolveCardTarget(other)) co_return;
        target = other;
    }
    m_CardTarget = target;
    // Taken only after the stage wait and used before the next suspension, so the reference cannot
    // outlast the card.
    CardEntity& card = *target;
    m_PointerView = TutorialPresentation::OpenPointerAt(card.GetTransform().Position() + m_PointerOffset, PointerType());
    m_PointerView->SetAngle(m_PointerAngle);
    m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
    co_await Engine::WaitSeconds(m_DismissalDelay);
    co_await WaitForTapInput();
    // If the board went during the delay or the tap wait, the views close and nothing is recorded.
    if (!m_Board) {
        UnloadViews();
        co_return;
    }
    SetCompleted(true);
}

} // namespace Velmora::Game::Tutorial
