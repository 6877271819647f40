/*
 * Waits for a draw from the rack made while a board card could have been cleared, then gives a
 * free undo and holds input on the undo button until a card returns to the rack. Routine finds
 * such a draw by comparing the rack before and after a deposit on the cleared pile. It relies on
 * the handles that ResolveComponentDependancies fills, and opens its gates and views only once it
 * has the stage.
 */
#include "Code/Tutorial/TutorialRoutineUndoIntroduction.h"

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionDeposit.h"
#include "Code/UI/Elements/ConsumableRenderers/UndoConsumableRenderer.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameView.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineUndoIntroduction::TutorialRoutineUndoIntroduction() : TutorialIntroduction(TutorialIntroductions::UNDO) {}

bool TutorialRoutineUndoIntroduction::Available(const GameModeContents&) {
    return Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::UndoFunctionalityUnlock>();
}

bool TutorialRoutineUndoIntroduction::ResolveComponentDependancies(GameMode& game) {
    m_Board = game.Owner().GetComponentInChildren<BoardCardCollection>(false);
    m_Cleared = game.Owner().GetComponentInChildren<ClearedCardCollection>(false);
    m_Rack = game.Owner().GetComponentInChildren<RackedCardCollection>(false);
    UI::GameView* view = nullptr;
    // With no GameView in the stack the renderer is not assigned here, and on a new routine
    // TableAlive then returns false.
    if (UI::UIViewController::HasViewInStack<UI::GameView>(view)) m_UndoRenderer = view->UndoConsumableRenderer();
    return TableAlive();
}

Engine::Coroutine TutorialRoutineUndoIntroduction::Routine() {
    co_await Engine::WaitSeconds(0.333f);
    while (true) {
        if (Completed()) {
            SetCompleted(true);
            co_return;
        }
        if (!TableAlive()) co_return;
        // Both readings have to come before the wait, as they describe the table the player chose
        // from. With 12 cards in the rack and a clearable board card, a draw leaves 11 and counts
        // as wasteful; a clear from the board leaves 12 and is passed over.
        const bool clearable = m_Board->Clearable(ClearedCardCollection::ClearableTarget());
        const int rack = m_Rack->CardCount();
        co_await WaitForCardCollectionDeposit(*m_Cleared);
        if (!TableAlive()) co_return;
        // While another introduction has the screen, this draw passes: the undo would take back a later move.
        if (m_Rack->CardCount() < rack && clearable && TryTakeStage()) {
            OpenGate<RackedCardCollection::WithdawDisabledScope>(RACK_GATE_REASON);
            // One free undo per lesson: an explanation left half-way (the level ended, the program closed)
            // already gave it, and it is still in the bank unless spent since.
            const std::string granted = Identifier() + GRANTED_SUFFIX;
            // With the mark at 1 and one undo in the bank nothing is given; with the mark at 1 and
            // an empty bank one more is, since the lesson can only end by an undo.
            if (Engine::Prefs::GetInt(granted, 0) <= 0 ||
                Data::ConsumableHandler::FetchConsumableCount<Data::UndoConsumable>() <= 0) {
                Data::ConsumableHandler::DepositConsumable<Data::UndoConsumable>(SOURCE);
                Engine::Prefs::SetInt(granted, 1);
            }
            m_UndoRenderer->UpdateRenderState();
            m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
            m_PointerView = TutorialPresentation::OpenPointer(UI::TutorialPointerView::PointType::Tappable);
            const Engine::Vector3 at = TutorialPresentation::WorldPointOf(m_UndoRenderer->Owner()) + m_PointerOffset;
            m_PointerView->SetPositionTarget({at.x, at.y});
            m_Lightbox = TutorialPresentation::OpenLightbox(
                {&m_UndoRenderer->Owner(), &m_PointerView->Owner(), &m_DialogueView->Owner()});
            auto& input = OpenGate<UI::Input::ExtendedInputModule::PointerDownLimitScope>(&TutorialPresentation::PressTargetOf(*m_UndoRenderer), true);
            // This wait is on the rack, not the cleared pile: the card taken back by the undo is
            // what ends the lesson.
            co_await WaitForCardCollectionDeposit(*m_Rack);
            input.Release();
            ReleaseGates();
            SetCompleted(true);
            co_return;
        } else {
            // The readings at the top of the loop are taken after this pause, so they include
            // whatever moved during it.
            co_await Engine::WaitSeconds(0.2f);
        }
    }
}

} // namespace Velmora::Game::Tutorial
