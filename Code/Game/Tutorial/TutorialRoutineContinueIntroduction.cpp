/*
 * Waits until the player has run out of moves and the out-of-cards screen is open, grants a
 * continue, and points at that screen's continue button until the screen closes. Views are held by
 * handles because they can vanish during a wait. Leaving early skips the completion mark, and both
 * completion and cancellation unload whatever views remain.
 */
#include "Code/Game/Tutorial/TutorialRoutineContinueIntroduction.h"

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/Tutorial/TutorialPresentation.h"
#include "Code/Game/Tutorial/YieldInstructions/WaitForCardCollectionDeposit.h"
#include "Code/UI/Elements/ConsumableRenderers/ContinueConsumableRenderer.h"
#include "Code/UI/Input/ExtendedInputModule.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/OutOfCardsView.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Tutorial {

// Depends on the player's progression alone; the contents of the game mode play no part.
bool TutorialRoutineContinueIntroduction::RoutineTrigger::Available(const GameModeContents&) {
    return Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::ContinueFunctionalityUnlock>();
}

TutorialRoutineContinueIntroduction::TutorialRoutineContinueIntroduction() {
    m_DialoguePosition = DialoguePosition::MidMiddle;
    m_PointerOffset = {0.35f, 0.35f, 0};
}

bool TutorialRoutineContinueIntroduction::ResolveComponentDependancies(GameMode& game) {
    m_Rack = game.Owner().GetComponentInChildren<RackedCardCollection>(false);
    m_Board = game.Owner().GetComponentInChildren<BoardCardCollection>(false);
    m_Cleared = game.Owner().GetComponentInChildren<ClearedCardCollection>(false);
    return m_Rack && m_Board && m_Cleared;
}

Engine::Coroutine TutorialRoutineContinueIntroduction::Routine() {
    while (m_Rack && !m_Rack->Emptied()) co_await WaitForCardCollectionDeposit(*m_Cleared);
    // An empty rack is not the end while a board card can still be cleared, so the board is
    // checked again after each deposit.
    while (m_Board && m_Cleared && m_Board->Clearable(ClearedCardCollection::ClearableTarget()))
        co_await WaitForCardCollectionDeposit(*m_Cleared);
    UI::OutOfCardsView* view = nullptr;
    while (!UI::UIViewController::HasViewInStack<UI::OutOfCardsView>(view)) {
        Engine::Log::Info(WAITING_LINE);
        co_await Engine::EndOfFrame{};
    }
    // The raw pointer may dangle once the routine is suspended, so a handle is taken first and the
    // pointer fetched again after the wait.
    Engine::Handle<UI::OutOfCardsView> screen(view);
    co_await TakeStage();
    if (!screen) co_return;
    view = screen.Get();
    Data::ConsumableHandler::DepositConsumable<Data::ContinueConsumable>(SOURCE);
    UI::Elements::ContinueConsumableRenderer* button = view->ContinueConsumableRenderer();
    if (button) button->RenderAsFree(true);
    view->DisableQuit();
    view->DisableRewardedContinue();
    co_await Engine::WaitSeconds(0.6f);
    // The button belongs to the screen, so its pointer may be used after the delay only if the
    // screen is still there.
    if (!screen || !button) co_return;

    m_PointerView = TutorialPresentation::OpenPointer(UI::TutorialPointerView::PointType::Tappable);
    // The offset shifts the hand from the button's root: a root at (1, 2) puts it at (1.35, 2.35).
    // Depth is dropped.
    const Engine::Vector3 at = TutorialPresentation::WorldPointOf(button->ConsumableRendererRoot()) + m_PointerOffset;
    m_PointerView->SetPositionTarget({at.x, at.y});
    m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
    // Opened last because it is given the owners of the box and the hand, which must exist by
    // then.
    m_Lightbox = TutorialPresentation::OpenLightbox({&screen->Owner(), &m_DialogueView->Owner(), &m_PointerView->Owner()});
    // Limits presses to the continue button until ReleaseGates runs.
    OpenGate<UI::Input::ExtendedInputModule::PointerDownLimitScope>(&TutorialPresentation::PressTargetOf(*button), true);

    co_await UI::UIView::WaitForViewClosed(screen.Get());
    // Released as soon as the screen has closed, since the one permitted press target went with
    // it.
    ReleaseGates();
    if (UI::UILightboxView* lightbox = m_Lightbox.Get()) {
        // The screen is gone: nothing to hand back, the box and the hand go with the lightbox.
        lightbox->SetReleaseElementsOnClose(false);
        lightbox->Close();
        co_await UI::UIView::WaitForViewClosed(lightbox);
    }
    // Reached only after the lightbox has finished closing; no other path marks the introduction
    // as completed.
    SetCompleted(true);
}

void TutorialRoutineContinueIntroduction::UnloadViews() {
    TutorialPresentation::UnloadViews(m_Lightbox, m_PointerView, m_DialogueView);
}

void TutorialRoutineContinueIntroduction::OnComplete() { UnloadViews(); }

void TutorialRoutineContinueIntroduction::OnCancelled() { UnloadViews(); }

} // namespace Velmora::Game::Tutorial
