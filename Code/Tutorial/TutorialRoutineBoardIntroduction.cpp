#include "Code/Tutorial/TutorialRoutineBoardIntroduction.h"

#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionDeposit.h"

namespace Velmora::Game::Tutorial {

bool TutorialRoutineBoardIntroduction::RoutineTrigger::Available(const GameModeContents&) {
    return Data::ProgressionData::MainLevelNumber() == 1;
}

TutorialRoutineBoardIntroduction::TutorialRoutineBoardIntroduction() {
    m_DialoguePosition = DialoguePosition::MidRight;
    m_PointerOffset = {0.1f, -0.1f, 0};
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
            co_await Engine::EndOfFrame{};
            continue;
        }
        const Engine::Vector3 at = card->GetTransform().Position();
        m_PointerView->DelayedPositioning({at.x + m_PointerOffset.x, at.y + m_PointerOffset.y});
        co_await WaitForCardCollectionDeposit(*m_Cleared);
        if (!TableAlive()) continue;
        if (UI::TutorialPointerView* pointer = m_PointerView.Get()) co_await pointer->Dismiss(0.2f);
        co_await Engine::EndOfFrame{};
    }
}

void TutorialRoutineBoardIntroduction::UnloadViews() { TutorialPresentation::UnloadViews({}, m_PointerView, m_DialogueView); }

void TutorialRoutineBoardIntroduction::OnComplete() { UnloadViews(); }

void TutorialRoutineBoardIntroduction::OnCancelled() { UnloadViews(); }

} // namespace Velmora::Game::Tutorial
