/*
 * Teaches clearing and drawing on the second main level by looping over the live table. A pass
 * asks the board for a clearable card: with one, the pointer goes to the card and the rack is
 * gated; without one, the pointer goes to the rack and a dialogue opens. Both branches then wait
 * for a deposit into the cleared cards. The three collections must be resolved before Routine
 * starts, and they are tested again after waits because the table may have gone.
 */
#include "Code/Tutorial/TutorialRoutineRackIntroduction.h"

#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionDeposit.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineRackIntroduction::TutorialRoutineRackIntroduction() : TutorialIntroduction(TutorialIntroductions::RACK) {}

bool TutorialRoutineRackIntroduction::Available(const GameModeContents&) {
    // Progress decides here, not the dealt cards: main level 2 qualifies, levels 1 and 3 do not.
    return Data::ProgressionData::MainLevelNumber() == 2;
}

void TutorialRoutineRackIntroduction::ReadAuthoredFields(const nlohmann::json& entry, std::string_view file,
                                                         std::string_view where) {
    TutorialRoutine::ReadAuthoredFields(entry, file, where);
    m_PointerOffsetCard = ReadVector(entry, "m_PointerOffsetCard", m_PointerOffsetCard, file, where);
    m_PointerOffsetRack = ReadVector(entry, "m_PointerOffsetRack", m_PointerOffsetRack, file, where);
}

bool TutorialRoutineRackIntroduction::ResolveComponentDependancies(GameMode& game) { return ResolveFrom(game.Owner()); }

bool TutorialRoutineRackIntroduction::ResolveFrom(Engine::SceneObject& root) {
    m_Board = root.GetComponentInChildren<BoardCardCollection>(false);
    m_Cleared = root.GetComponentInChildren<ClearedCardCollection>(false);
    m_Rack = root.GetComponentInChildren<RackedCardCollection>(false);
    return TableAlive();
}

Engine::Coroutine TutorialRoutineRackIntroduction::Routine() {
    co_await Engine::WaitSeconds(0.2f);
    co_await TakeStage();
    if (!TableAlive()) co_return;
    m_PointerView = TutorialPresentation::OpenPointer(UI::TutorialPointerView::PointType::Tappable);
    while (true) {
        // A table lost during a wait in either branch ends up here, so the gate and views are
        // released in one place.
        if (!TableAlive() || !m_PointerView) {
            ReleaseGates();
            UnloadViews();
            co_return;
        }
        // An emptied board is the one way this routine completes.
        if (m_Board->Emptied()) {
            SetCompleted(true);
            co_return;
        }
        CardEntity* card = nullptr;
        if (m_Board->TryFetchClearableCardFor(ClearedCardCollection::ClearableTarget(), card) && card) {
            // With the rack gated, a draw cannot be the deposit that ends the wait below.
            OpenGate<RackedCardCollection::WithdawDisabledScope>(RACK_GATE_REASON);
            const Engine::Vector3 at = card->GetTransform().Position();
            // With the default offset, a card at (1, 2) puts the pointer at (1.35, 1.65).
            m_PointerView->DelayedPositioning({at.x + m_PointerOffsetCard.x, at.y + m_PointerOffsetCard.y});
            co_await WaitForCardCollectionDeposit(*m_Cleared);
            // The gate is still held at this point; the test at the top of the loop releases it.
            if (!TableAlive()) continue;
            if (UI::TutorialPointerView* pointer = m_PointerView.Get()) co_await pointer->Dismiss(0.2f);
            ReleaseGates();
        } else {
            const Engine::Vector3 slot = m_Rack->RackPosition(0);
            m_PointerView->SetPositionTarget({slot.x + m_PointerOffsetRack.x, slot.y + m_PointerOffsetRack.y});
            m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
            co_await WaitForCardCollectionDeposit(*m_Cleared);
            if (UI::TutorialDialogueView* box = m_DialogueView.Get()) box->Close();
            if (UI::TutorialPointerView* pointer = m_PointerView.Get()) pointer->DisablePointer();
        }
        co_await Engine::EndOfFrame{};
    }
}

// Cancelling can catch the routine in a wait, before its own release is reached, so both are
// undone here.
void TutorialRoutineRackIntroduction::OnCancelled() {
    ReleaseGates();
    UnloadViews();
}

} // namespace Velmora::Game::Tutorial
