/*
 * Opens, closes and queries the level session's screens on behalf of the game code, which sees
 * them through an interface and plain callbacks. Opening a screen creates the view and then moves
 * the caller's callbacks into it, adapting them where the view passes arguments the game does not
 * take. Some queries ask the view controller's stack, others search the scene for components.
 * Nothing is remembered between calls, so the views themselves are the state.
 */
#include "Code/UI/Views/SessionViews.h"

#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Views/LevelRetrySetupView.h"
#include "Code/Game/GameMode/Costs/GameContinuationCostProvider.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/Promotions/IActivePromotionsHandler.h"
#include "Code/UI/Routine/LevelCompleteSequenceRoutine.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameQuitConfirmationView.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Code/UI/Views/OutOfCardsView.h"
#include "Code/UI/Views/PauseView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/TransitionCurtainAdapter.h"
#include "Engine/Core/Scene.h"

namespace Velmora::UI {

Engine::Handle<Game::ITransitionCurtain> SessionViews::OpenCurtain(Routine* awaited) {
    return Engine::Handle<Game::ITransitionCurtain>(TransitionCurtainAdapter::Open(awaited));
}

void SessionViews::UnloadHub() { UIViewController::UnloadView<HubView>(true); }
void SessionViews::UnloadLevelSetup() {
    // Finds an open retry set-up as well.
    UIViewController::UnloadView<LevelSetupView>(true);
}

void SessionViews::OpenHub(std::shared_ptr<Game::GameResults> results, Data::Promotions::IActivePromotionsHandler* promotions) {
    HubViewModel model;
    model.PromotionsHandler = promotions;
    model.GameResults = results;
    HubView* hub = UIViewController::CreateView<HubView, HubViewModel>(model);
    // Results are what call for the transition; a hub opened without them is shown as it is.
    if (results && hub) HubView::ScheduleSettlementRoutine<HubViewLevelTransitionRoutine>();
}

void SessionViews::OpenGameView(Game::GameMode& game) { GameView::Create(game); }

void SessionViews::UnloadGameView() {
    // Searches the scene instead of unloading by type, so each game view found is unloaded, should
    // there be more than one.
    for (GameView* view : Engine::SceneManager::FindComponents<GameView>(true)) UIViewController::UnloadView<GameView>(view);
}

void SessionViews::FadeOutGameView(float duration) {
    // Fades the screen and leaves the view in place; removing it is left to UnloadGameView.
    for (GameView* view : Engine::SceneManager::FindComponents<GameView>(false)) view->FadeOutScreen(duration);
}

bool SessionViews::OutOfCardsOpen() const {
    // A view that is on its way out does not count, so this can return false while the old offer
    // is still in the scene.
    for (OutOfCardsView* view : Engine::SceneManager::FindComponents<OutOfCardsView>(false))
        if (!view->Closing()) return true;
    return false;
}

void SessionViews::OpenOutOfCards(Game::GameMode& game, Game::OutOfCardsCallbacks callbacks) {
    // A game without statistics counts as having had no rewarded continues.
    const int rewarded = game.GameStats() ? game.GameStats()->FetchStatistic<Game::GameStatistics::RewardedContinues>() : 0;
    OutOfCardsView* view = OutOfCardsView::Create({game.ContinuationCostProvider(), rewarded});
    view->OnPayoutMoreCards = std::move(callbacks.OnPayoutMoreCards);
    auto quit = std::move(callbacks.OnWantsQuit);
    // The view passes itself to its handler; the game's callback takes no arguments, so the
    // wrapper drops it and also tolerates an empty callback.
    view->OnWantsQuit = [quit](OutOfCardsView&) {
        if (quit) quit();
    };
}

void SessionViews::CloseOutOfCards() {
    // Views already closing are skipped so that Close is not called on them twice.
    for (OutOfCardsView* view : Engine::SceneManager::FindComponents<OutOfCardsView>(false))
        if (!view->Closing()) view->Close();
}

bool SessionViews::RackupOpen() const { return UIViewController::HasViewInStack<LevelCompleteRackupView>(); }

void SessionViews::ClosePause() {
    for (PauseView* view : Engine::SceneManager::FindComponents<PauseView>(false))
        if (!view->Closing()) view->Close();
    // The quit confirmation goes together with the pause panel; otherwise it could stay on screen
    // after the pause had ended.
    for (GameQuitConfirmationView* view : Engine::SceneManager::FindComponents<GameQuitConfirmationView>(false))
        if (!view->Closing()) view->Close();
}

void SessionViews::OpenPause(Game::GameMode& game, Game::PauseCallbacks callbacks) {
    // One pause popup at a time: a repeated press of the pause button shows the one that is open.
    if (UIViewController::HasViewInStack<PauseView>()) return;
    // Reached when no pause popup is open. On a repeated press the new callbacks are discarded and
    // the open popup keeps its own.
    PauseView* view = PauseView::Create({game.GameContents->Level, game.GameContents->LevelNumber});
    view->OnWantsWin = std::move(callbacks.OnWantsWin);
    view->OnWantsLose = std::move(callbacks.OnWantsLose);
    view->OnWantsQuit = std::move(callbacks.OnWantsQuit);
}

void SessionViews::OpenQuitConfirmation(int coinLoss,
                                                 const std::vector<Game::IQuitConfirmationProgressLossWidgetProvider*>& widgets,
                                                 std::function<void()> onConfirm, std::function<void()> onDismiss) {
    GameQuitConfirmationView* view = GameQuitConfirmationView::Create({coinLoss, widgets});
    view->OnConfirm() = std::move(onConfirm);
    view->OnDismiss() = std::move(onDismiss);
}

void SessionViews::OpenLevelComplete(Game::GameMode& game, std::shared_ptr<Game::GameResults> results,
                                              int restorationTokens, std::function<void(int)> onSequenceComplete) {
    auto* sequence = LevelCompleteSequenceRoutine::Create(game, std::move(results), restorationTokens);
    // The exit context reaches the game as a plain int, which keeps the view-side enum out of the
    // interface; the receiver must know the enum's values.
    sequence->OnSequenceComplete = [onSequenceComplete](LevelCompleteSequenceRoutine::CompletionExitContext context) {
        if (onSequenceComplete) onSequenceComplete(static_cast<int>(context));
    };
}

void SessionViews::OpenRetrySetup(std::shared_ptr<Game::GameModeContents> contents,
                                           std::function<void(Data::BoosterType)> onReady, std::function<void()> onClose) {
    // The contents must not be null, as the model is built from the object itself.
    auto* view = UIViewController::CreateView<LevelRetrySetupView, LevelSetupViewModel>(CommonViewBuilder::ModelFor(*contents));
    // If no view was created, neither callback will be called.
    if (!view) return;
    // The view stores the lambda below, which finds the view again through this handle when it is
    // pressed.
    Engine::Handle<LevelRetrySetupView> handle(view);
    // Play remembers the choice and closes the view; its close starts the retry or, without a choice, goes back.
    view->OnReady = [onReady, handle](LevelSetupModel model) {
        // The choice has to be delivered before Close. Play gives onReady and then onClose;
        // closing by other means gives onClose alone, and the caller tells the two apart by
        // whether a choice came first.
        if (onReady) onReady(model.Boosters);
        if (auto* v = handle.Get()) v->Close();
    };
    view->OnClose().Assign([onClose](UIView*) {
        if (onClose) onClose();
    });
}

} // namespace Velmora::UI
