/*
 * Walks the player through clearing the board, one card at a time. Once the routine holds the
 * stage, each pass finds a clearable card, moves the hand there, waits for a deposit on the
 * cleared pile and dismisses the hand. Both pile handles must be resolved before the routine runs,
 * and they are tested again after waits because the table can go in between.
 */
#include "Code/Tutorial/TutorialRoutineBoardIntroduction.h"

#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionDeposit.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineBoardIntroduction::TutorialRoutineBoardIntroduction() : TutorialIntroduction(TutorialIntroductions::BOARD) {}

bool TutorialRoutineBoardIntroduction::Available(const GameModeContents&) {
    return Data::ProgressionData::MainLevelNumber() == 1;
}

bool TutorialRoutineBoardIntroduction::ResolveComponentDependancies(GameMode& game) { return ResolveFrom(game.Owner()); }

bool TutorialRoutineBoardIntroduction::ResolveFrom(Engine::SceneObject& root) {
    m_Board = root.GetComponentInChildren<BoardCardCollection>(false);
    m_Cleared = root.GetComponentInChildren<ClearedCardCollection>(false);
    return TableAlive();
}

Engine::Coroutine TutorialRoutineBoardIntroduction::Routine() {
    co_await Engine::WaitSeconds(0.2f);
    co_await TakeStage();
    // No view is open yet, so leaving here needs no unloading.
    if (!TableAlive()) co_return;
    m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
    m_PointerView = TutorialPresentation::OpenPointer(UI::TutorialPointerView::PointType::Tappable);
    while (true) {
        // A table or a view gone from under the routine ends it, not completed.
        if (!TableAlive() || !m_PointerView) {
            UnloadViews();
            co_return;
        }
        if (m_Board->Emptied()) {
            SetCompleted(true);
            co_return;
        }
        CardEntity* card = nullptr;
        if (!m_Board->TryFetchClearableCardFor(ClearedCardCollection::ClearableTarget(), card) || !card) {
            // With nothing clearable right now, the search repeats next frame; without this wait
            // the loop would spin inside one frame.
            co_await Engine::EndOfFrame{};
            continue;
        }
        const Engine::Vector3 at = card->GetTransform().Position();
        m_PointerView->DelayedPositioning({at.x + m_PointerOffset.x, at.y + m_PointerOffset.y});
        co_await WaitForCardCollectionDeposit(*m_Cleared);
        // Jumps to the check at the top of the loop, which unloads the views and ends uncompleted.
        if (!TableAlive()) continue;
        if (UI::TutorialPointerView* pointer = m_PointerView.Get()) co_await pointer->Dismiss(0.2f);
        co_await Engine::EndOfFrame{};
    }
}

} // namespace Velmora::Game::Tutorial
