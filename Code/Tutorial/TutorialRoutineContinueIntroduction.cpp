#include "Code/Tutorial/TutorialRoutineContinueIntroduction.h"

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionDeposit.h"
#include "Code/UI/Elements/ConsumableRenderers/ContinueConsumableRenderer.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/OutOfCardsView.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineContinueIntroduction::TutorialRoutineContinueIntroduction()
    : TutorialIntroduction(TutorialIntroductions::CONTINUE) {}

bool TutorialRoutineContinueIntroduction::Available(const GameModeContents&) {
    return Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::ContinueFunctionalityUnlock>();
}

bool TutorialRoutineContinueIntroduction::ResolveComponentDependancies(GameMode& game) {
    m_Rack = game.Owner().GetComponentInChildren<RackedCardCollection>(false);
    m_Board = game.Owner().GetComponentInChildren<BoardCardCollection>(false);
    m_Cleared = game.Owner().GetComponentInChildren<ClearedCardCollection>(false);
    return m_Rack && m_Board && m_Cleared;
}

namespace {

// The offer that is up and not on its way out, or none.
UI::OutOfCardsView* OpenOffer() {
    for (UI::OutOfCardsView* view : Engine::SceneManager::FindComponents<UI::OutOfCardsView>(false))
        if (!view->Closing()) return view;
    return nullptr;
}

// The continue button's own control: held while a board card still fits, so the first offer can only be
// taken through the introduction (free), never bought before it.
void HoldContinue(UI::OutOfCardsView& view, bool hold) {
    if (UI::Elements::ContinueConsumableRenderer* button = view.ContinueConsumableRenderer())
        if (auto* control = TutorialPresentation::PressTargetOf(*button).GetComponent<Engine::UI::Selectable>())
            control->SetInteractable(!hold);
}

} // namespace

Engine::Coroutine TutorialRoutineContinueIntroduction::Routine() {
    while (m_Rack && !m_Rack->Emptied()) co_await WaitForCardCollectionDeposit(*m_Cleared);
    // The offer opens at the last draw even when a board card still fits; the player may clear on while it
    // is up. Whichever offer is up first is made this introduction's: the free continue is given once, the
    // offer keeps only its continue button, shown as free and held until nothing fits any more.
    Engine::Handle<UI::OutOfCardsView> screen;
    bool granted = false;
    UI::Elements::ContinueConsumableRenderer* button = nullptr; // read again after every wait
    for (;;) {
        UI::OutOfCardsView* open = OpenOffer();
        if (open && open != screen.Get()) {
            screen = open;
            if (!granted) Data::ConsumableHandler::DepositConsumable<Data::ContinueConsumable>(SOURCE);
            granted = true;
            if (UI::Elements::ContinueConsumableRenderer* free = open->ContinueConsumableRenderer()) free->RenderAsFree(true);
            open->DisableQuit();
            open->DisableRewardedContinue();
        }
        const bool clearable = m_Board && m_Cleared && m_Board->Clearable(ClearedCardCollection::ClearableTarget());
        if (UI::OutOfCardsView* held = screen.Get()) HoldContinue(*held, true);
        if (clearable || !screen) {
            // An undo can take the offer away (its card goes back to the rack); the next one is taken over.
            if (!clearable) Engine::Log::Info(WAITING_LINE);
            co_await Engine::EndOfFrame{};
            continue;
        }
        co_await TakeStage();
        if (screen) co_await Engine::WaitSeconds(0.6f);
        // The hand points only at a button that takes the press: the offer's entry must have ended.
        if (UI::OutOfCardsView* entering = screen.Get())
            if (auto* animator = entering->Owner().GetComponent<UI::UIViewAnimator>()) co_await animator->WaitForEntryAnimation();
        button = screen ? screen->ContinueConsumableRenderer() : nullptr;
        if (button) break;
        ReleaseStage();
    }
    UI::OutOfCardsView* view = screen.Get();
    m_PointerView = TutorialPresentation::OpenPointer(UI::TutorialPointerView::PointType::Tappable);
    const Engine::Vector3 at = TutorialPresentation::WorldPointOf(button->ConsumableRendererRoot()) + m_PointerOffset;
    m_PointerView->SetPositionTarget({at.x, at.y});
    m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
    m_Lightbox = TutorialPresentation::OpenLightbox({&screen->Owner(), &m_DialogueView->Owner(), &m_PointerView->Owner()});
    OpenGate<UI::Input::ExtendedInputModule::PointerDownLimitScope>(&TutorialPresentation::PressTargetOf(*button), true);
    HoldContinue(*view, false);

    co_await UI::UIView::WaitForViewClosed(screen.Get());
    ReleaseGates();
    if (UI::UILightboxView* lightbox = m_Lightbox.Get()) {
        // The screen is gone: nothing to hand back, the box and the hand go with the lightbox.
        lightbox->SetReleaseElementsOnClose(false);
        lightbox->Close();
        co_await UI::UIView::WaitForViewClosed(lightbox);
    }
    SetCompleted(true);
}

} // namespace Velmora::Game::Tutorial
