/*
 * Introduces the side-scrolling mode with a pointer, a dialogue and a single tap. ResolveFrom
 * finds the board and the cleared cards, then Routine takes the stage, picks the leftmost card and
 * places the pointer from that card's position. After the delay and the tap it completes only if
 * the table and the pointer are still there.
 */
#include "Code/Tutorial/TutorialRoutineSidescrollingGameModeIntroduction.h"

#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForTapInput.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineSidescrollingGameModeIntroduction::TutorialRoutineSidescrollingGameModeIntroduction()
    : TutorialIntroduction(TutorialIntroductions::SIDESCROLLING) {}

bool TutorialRoutineSidescrollingGameModeIntroduction::Available(const GameModeContents& contents) {
    // Contents without a level are turned down before the level type is read.
    return contents.Level && contents.Level->LevelType() == Data::LevelType::SideScrolling;
}

bool TutorialRoutineSidescrollingGameModeIntroduction::ResolveComponentDependancies(GameMode& game) { return ResolveFrom(game.Owner()); }

bool TutorialRoutineSidescrollingGameModeIntroduction::ResolveFrom(Engine::SceneObject& root) {
    m_Board = root.GetComponentInChildren<BoardCardCollection>(false);
    m_Cleared = root.GetComponentInChildren<ClearedCardCollection>(false);
    return m_Board && m_Cleared;
}

bool TutorialRoutineSidescrollingGameModeIntroduction::ResolvePointerTarget(CardEntity*& target) const {
    target = nullptr;
    BoardCardCollection* board = m_Board.Get();
    if (!board) return false;
    for (CardEntity* card : board->Cards()) {
        if (!card) continue;
        // The strict comparison keeps the first of equals: for x values 2, -1, -1 the second card
        // is chosen.
        if (!target || card->GetTransform().Position().x < target->GetTransform().Position().x) target = card;
    }
    return target != nullptr;
}

Engine::Vector2 TutorialRoutineSidescrollingGameModeIntroduction::PointerTargetFor(const CardEntity& card) const {
    // Without a board the origin stands in, leaving the card's local position plus the offset.
    const Engine::Vector3 board = m_Board ? m_Board->GetTransform().Position() : Engine::Vector3{};
    const Engine::Vector3 local = card.GetTransform().LocalPosition();
    // A board at x 3, a card at local x -2 and an offset of 0.25 give 1.25.
    return {board.x + local.x + m_PointerOffset.x, board.y + local.y + m_PointerOffset.y};
}

Engine::Coroutine TutorialRoutineSidescrollingGameModeIntroduction::Routine() {
    co_await TakeStage();
    CardEntity* target = nullptr;
    // With no card to point at, the routine ends uncompleted and before a view is opened.
    if (!ResolvePointerTarget(target)) co_return;
    m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
    m_PointerView = TutorialPresentation::OpenPointer(UI::TutorialPointerView::PointType::Tappable);
    m_PointerView->SetPositionTarget(PointerTargetFor(*target));
    co_await Engine::WaitSeconds(m_DismissalDelay);
    // The tap wait is created after the delay, so a tap made during the delay does not end the
    // introduction.
    co_await WaitForTapInput();
    // The level may have gone during the waits; the views are then closed without marking
    // completion.
    if (!m_Board || !m_Cleared || !m_PointerView) {
        UnloadViews();
        co_return;
    }
    SetCompleted(true);
}

} // namespace Velmora::Game::Tutorial
