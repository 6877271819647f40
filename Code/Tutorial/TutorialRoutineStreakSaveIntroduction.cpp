/*
 * Offers a free wildcard when a run is one clear short of its target and the board has no card to
 * clear. Routine wakes each time a card leaves the board, checks the run, lets the board resolve
 * and then looks for a clearable card. If there is none and the stage is free, it deposits the
 * consumable, singles out the wildcard button and waits for a card to land on the cleared cards.
 * Handles are tested again after waits, since the level can end during them.
 */
#include "Code/Tutorial/TutorialRoutineStreakSaveIntroduction.h"

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/Streak/StreakCounter.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionDeposit.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionWithdraw.h"
#include "Code/UI/Elements/ConsumableRenderers/WildcardConsumableRenderer.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameView.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineStreakSaveIntroduction::TutorialRoutineStreakSaveIntroduction()
    : TutorialIntroduction(TutorialIntroductions::STREAK_SAVE) {}

bool TutorialRoutineStreakSaveIntroduction::Available(const GameModeContents&) {
    return Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::WildCardPurchaseFunctionalityUnlock>();
}

bool TutorialRoutineStreakSaveIntroduction::ResolveComponentDependancies(GameMode& game) {
    m_StreakCounter = game.GetStreakCounter();
    m_Cleared = game.Owner().GetComponentInChildren<ClearedCardCollection>(false);
    m_Board = game.Owner().GetComponentInChildren<BoardCardCollection>(false);
    m_Rack = game.Owner().GetComponentInChildren<RackedCardCollection>(false);
    UI::GameView* view = nullptr;
    // The button belongs to the game view, not the table, so without an open game view the
    // introduction cannot be resolved.
    if (UI::UIViewController::HasViewInStack<UI::GameView>(view)) m_WildcardConsumableRenderer = view->WildCardConsumableRenderer();
    return m_Rack && m_Board && m_Cleared && m_StreakCounter && m_WildcardConsumableRenderer;
}

void TutorialRoutineStreakSaveIntroduction::LogUnobstructed(const std::string& prefix) const {
    if (BoardCardCollection* board = m_Board.Get())
        for (CardEntity* card : board->FetchAllUnobstructedCards())
            if (card) Engine::Log::Info(prefix + card->Owner().Name());
}

Engine::Coroutine TutorialRoutineStreakSaveIntroduction::Routine() {
    while (true) {
        if (!m_Board || !m_Cleared || !m_StreakCounter || !m_WildcardConsumableRenderer) co_return;
        // An empty board leaves no run to save, so the routine ends uncompleted.
        if (m_Board->Emptied()) co_return;
        co_await WaitForCardCollectionWithdraw(*m_Board);
        if (!m_Board || !m_Cleared || !m_StreakCounter || !m_WildcardConsumableRenderer) co_return;
        // Both values are read once, before the board resolves, so the test and the log lines
        // speak of the same moment.
        const int target = m_StreakCounter->StreakTarget();
        const int local = m_StreakCounter->StreakLocal();
        // A level without streak rewards has target 0 and no run to save.
        if (!OneShortOfTarget(target, local)) continue;
        // The cleared collection may have no last card; the name then falls back to a placeholder
        // for the log.
        CardEntity* top = m_Cleared->Last();
        const std::string topName = top ? top->Owner().Name() : std::string("(none)");
        Engine::Log::Info("[Streak Save] <color=yellow>validate that " + topName + " can't be cleared</color>");
        Engine::Log::Info(Engine::TextFormat::Format("[Streak Save] StreakTarget: {0} StreakCount: {1}", target, local));
        // Clearability is asked only after the board has resolved, so that the answer belongs to
        // the settled board and not to one still changing.
        co_await m_Board->AwaitResolve();
        // The counter is left out here because the rest of this pass no longer uses it; the top of
        // the loop tests it again.
        if (!m_Board || !m_Cleared || !m_WildcardConsumableRenderer) co_return;
        CardEntity* clearable = nullptr;
        // One clearable card is enough for the player to carry the run on, so no help is offered
        // and the next withdrawal is awaited.
        if (m_Board->TryFetchClearableCardFor(ClearedCardCollection::ClearableTarget(), clearable) && clearable) {
            Engine::Log::Info("[Streak Save] card is clearable .. by: " + clearable->Owner().Name());
            LogUnobstructed("       [available] ");
            continue;
        }
        Engine::Log::Info("[Streak Save] " + topName + " can't be cleared .. ");
        LogUnobstructed("[Streak Save]   ");
        // While another introduction has the screen this moment passes; the next one is watched for.
        if (!TryTakeStage()) continue;

        {
            // Board and rack both refuse withdrawals for half a second, so the player cannot draw
            // and break the run before the offer appears. The scopes are locals of the coroutine,
            // so destroying it during the wait releases them as well.
            auto board = std::make_unique<BoardCardCollection::WithdawDisabledScope>(GATE_REASON);
            auto rack = std::make_unique<RackedCardCollection::WithdawDisabledScope>(GATE_REASON);
            co_await Engine::WaitSeconds(0.5f);
            rack.reset();
            board.reset();
        }
        UI::Elements::WildcardConsumableRenderer* button = m_WildcardConsumableRenderer.Get();
        // The button may have gone during the pause; the routine then ends before a consumable has
        // been deposited.
        if (!button) co_return;
        // The wildcard is deposited before the button is shown as free, so there is one to use
        // when the press comes.
        Data::ConsumableHandler::DepositConsumable<Data::WildCardConsumable>(SOURCE);
        button->RenderAsFree(true);
        m_PointerView = TutorialPresentation::OpenPointerAt(
            TutorialPresentation::WorldPointOf(button->ConsumableRendererRoot()) + m_PointerOffset,
            UI::TutorialPointerView::PointType::Tappable);
        m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
        // The button's root, the pointer and the dialogue are handed over together, so both views
        // must be open by now.
        m_Lightbox = TutorialPresentation::OpenLightbox(
            {&button->ConsumableRendererRoot(), &m_PointerView->Owner(), &m_DialogueView->Owner()});
        // Presses are limited to the button's own target, which keeps the player from drawing from
        // the rack and losing the run instead.
        OpenGate<UI::Input::ExtendedInputModule::PointerDownLimitScope>(&TutorialPresentation::PressTargetOf(*button), true);
        // The routine waits for the card to land, not merely for the press, before it lifts the
        // limit.
        co_await WaitForCardCollectionDeposit(*m_Cleared);
        ReleaseGates();
        // The handle is read again because the button may have gone during the wait.
        if (auto* renderer = m_WildcardConsumableRenderer.Get()) renderer->RenderAsFree(false);
        SetCompleted(true);
        co_return;
    }
}

void TutorialRoutineStreakSaveIntroduction::OnCancelled() {
    // Cancelling can come while the button is shown as free, so its normal look is restored here
    // if it still exists.
    if (auto* renderer = m_WildcardConsumableRenderer.Get()) renderer->RenderAsFree(false);
    UnloadViews();
}

} // namespace Velmora::Game::Tutorial
