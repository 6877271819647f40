/*
 * Carries out the session's screen requests by opening, finding and closing UI views, and passes
 * the player's choices back through callbacks the session supplied. No open view is remembered
 * here: views are looked up again when they are needed, and the hub choice made at construction is
 * the only state. The hub is either the registered HubView or a popup of kind "Hub", and opening
 * and unloading test the same condition to pick between them. Callbacks are attached after a view
 * is created, wrapped where the view's signature differs from the session's.
 */
#include "Code/UI/Views/Temporary/TemporarySessionViews.h"

#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Views/HubView_Components/ILevelSetupScreen.h"
#include "Code/UI/Views/LevelRetrySetupView.h"

#include "Code/Build/BuildSettings.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/Costs/GameContinuationCostProvider.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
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
#include "Engine/Core/Templates.h"
#include "Code/UI/Views/Temporary/TemporaryPopupView.h"
#include "Code/UI/Views/Temporary/TransitionCurtainAdapter.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI::Temporary {

using Model = TemporaryPopupView::Model;
using Action = TemporaryPopupView::Action;

namespace {
// The text is three characters long whatever the count: 2 gives two filled stars and one hollow.
// Zero or less gives three hollow stars, and more than three gives three filled.
std::string StarsText(int stars) {
    std::string text;
    for (int i = 0; i < 3; ++i) text += i < stars ? "\xE2\x98\x85" : "\xE2\x98\x86";
    return text;
}
// Closes each popup of this kind, not just the first. The loop relies on Find no longer returning
// a view once Close was called on it.
void CloseKind(const std::string& kind) {
    while (TemporaryPopupView* view = TemporaryPopupView::Find(kind)) view->Close();
}
} // namespace

Engine::Handle<Game::ITransitionCurtain> TemporarySessionViews::OpenCurtain(Routine* awaited) {
    return Engine::Handle<Game::ITransitionCurtain>(TransitionCurtainAdapter::Open(awaited));
}

void TemporarySessionViews::UnloadHub() {
    CloseKind("Hub");
    if (m_UseHubView && Engine::Templates::Has<HubView>()) UIViewController::UnloadView<HubView>(true);
}
void TemporarySessionViews::UnloadLevelSetup() {
    // Finds an open retry set-up as well.
    UIViewController::UnloadView<LevelSetupView>(true);
}

// With HubView, the results travel in the model and a scheduled transition routine plays them out.
// The popup has no such routine, so it shows them as a line of text and opens the level set-up
// itself. Null results open a plain hub in both cases.
void TemporarySessionViews::OpenHub(std::shared_ptr<Game::GameResults> results, Data::Promotions::IActivePromotionsHandler* promotions) {
    if (m_UseHubView && Engine::Templates::Has<HubView>()) {
        HubViewModel model;
        model.PromotionsHandler = dynamic_cast<Data::Promotions::IActivePromotionsHandler*>(promotions);
        // Filled by position, so the order here must follow the fields of HubGameResults.
        if (results)
            model.GameResults = HubGameResults{results->Coins,     results->Stars,
                                               results->GameScore, results->RackScore,
                                               results->BoardCardsCleared, results->RackedCardsRemaining};
        HubView* hub = UIViewController::CreateView<HubView, HubViewModel>(model);
        if (results && hub) HubView::ScheduleSettlementRoutine<HubViewLevelTransitionRoutine>();
        return;
    }
    CloseKind("Hub");
    Model model;
    model.Kind = "Hub";
    model.Title = "Velmora";
    model.FullScreen = true;
    model.SortingOrder = 50;
    model.Lines.push_back("Level " + std::to_string(Data::ProgressionData::LevelNumber()));
    model.Lines.push_back("Lives " + std::to_string(Data::DataSource::OfType<Data::LivesData>().Lives()) + "   Coins " +
                          std::to_string(Data::BalanceData::GetBalance(Data::BalanceType::Coins)));
    // Stars 2 and Coins 40 read as "Won", two filled stars and a hollow one, then "+40 coins".
    if (results) model.Lines.push_back("Won " + StarsText(results->Stars) + "  +" + std::to_string(results->Coins) + " coins");
    // OpenLevelSetup is static, so the button captures nothing and does not depend on how long
    // this object lives.
    model.Actions.push_back({"Play", [] { OpenLevelSetup(); }, true, true, true});
    TemporaryPopupView::Create(model);
    // Back from a won level, the hub offers the next one at once.
    if (results) OpenLevelSetup();
}

Engine::Handle<Engine::SceneObject> TemporarySessionViews::OpenLevelSetup() {
    return ILevelSetupScreen::Current().Open(Data::ProgressionData::LevelNumber());
}

void TemporarySessionViews::OpenGameView(Game::GameMode& game) { GameView::Create(game); }

void TemporarySessionViews::UnloadGameView() {
    for (GameView* view : Engine::SceneManager::FindComponents<GameView>(true)) UIViewController::UnloadView<GameView>(view);
}

void TemporarySessionViews::FadeOutGameView(float duration) {
    for (GameView* view : Engine::SceneManager::FindComponents<GameView>(false)) view->FadeOutScreen(duration);
}

// A view that is already closing does not count, so this turns false as soon as the close begins
// rather than when the view is gone.
bool TemporarySessionViews::OutOfCardsOpen() const {
    for (OutOfCardsView* view : Engine::SceneManager::FindComponents<OutOfCardsView>(false))
        if (!view->Closing()) return true;
    return false;
}

void TemporarySessionViews::OpenOutOfCards(Game::GameMode& game, Game::OutOfCardsCallbacks callbacks) {
    // Without game statistics the offer is opened as if no rewarded continue had been used.
    const int rewarded = game.GameStats() ? game.GameStats()->FetchStatistic<Game::GameStatistics::RewardedContinues>() : 0;
    OutOfCardsView* view = OutOfCardsView::Create({game.ContinuationCostProvider(), rewarded});
    view->OnPayoutMoreCards = std::move(callbacks.OnPayoutMoreCards);
    auto quit = std::move(callbacks.OnWantsQuit);
    // The view passes itself to its quit callback while the session's takes no argument, so the
    // wrapper drops it. It also lets the session leave the callback empty.
    view->OnWantsQuit = [quit](OutOfCardsView&) {
        if (quit) quit();
    };
}

void TemporarySessionViews::CloseOutOfCards() {
    for (OutOfCardsView* view : Engine::SceneManager::FindComponents<OutOfCardsView>(false))
        if (!view->Closing()) view->Close();
}

bool TemporarySessionViews::RackupOpen() const { return UIViewController::HasViewInStack<LevelCompleteRackupView>(); }

// The quit confirmation is closed along with the pause popup. Views already closing are skipped so
// that Close is not called on them again.
void TemporarySessionViews::ClosePause() {
    for (PauseView* view : Engine::SceneManager::FindComponents<PauseView>(false))
        if (!view->Closing()) view->Close();
    for (GameQuitConfirmationView* view : Engine::SceneManager::FindComponents<GameQuitConfirmationView>(false))
        if (!view->Closing()) view->Close();
}

void TemporarySessionViews::OpenPause(Game::GameMode& game, Game::PauseCallbacks callbacks) {
    // One pause popup at a time: a repeated press of the pause button shows the one that is open.
    if (UIViewController::HasViewInStack<PauseView>()) return;
    // When a popup is already open, the new callbacks are dropped and the open one keeps its own.
    // From here on the game must have its contents set, since they are read for the level and its
    // number.
    PauseView* view = PauseView::Create({game.GameContents->Level, game.GameContents->LevelNumber});
    view->OnWantsWin = std::move(callbacks.OnWantsWin);
    view->OnWantsLose = std::move(callbacks.OnWantsLose);
    view->OnWantsQuit = std::move(callbacks.OnWantsQuit);
}

void TemporarySessionViews::OpenQuitConfirmation(int coinLoss,
                                                 const std::vector<Game::IQuitConfirmationProgressLossWidgetProvider*>& widgets,
                                                 std::function<void()> onConfirm, std::function<void()> onDismiss) {
    GameQuitConfirmationView* view = GameQuitConfirmationView::Create({coinLoss, widgets});
    view->OnConfirm() = std::move(onConfirm);
    view->OnDismiss() = std::move(onDismiss);
}

void TemporarySessionViews::OpenLevelComplete(Game::GameMode& game, std::shared_ptr<Game::GameResults> results,
                                              int restorationTokens, std::function<void(int)> onSequenceComplete) {
    auto* sequence = LevelCompleteSequenceRoutine::Create(game, std::move(results), restorationTokens);
    // The exit context crosses to the session as a plain int, which keeps the UI enum out of the
    // session's interface. Changing the enum's values therefore changes what the session receives.
    sequence->OnSequenceComplete = [onSequenceComplete](LevelCompleteSequenceRoutine::CompletionExitContext context) {
        if (onSequenceComplete) onSequenceComplete(static_cast<int>(context));
    };
}

void TemporarySessionViews::OpenRetrySetup(std::shared_ptr<Game::GameModeContents> contents,
                                           std::function<void(Data::BoosterType)> onReady, std::function<void()> onClose) {
    auto* view = UIViewController::CreateView<LevelRetrySetupView, LevelSetupViewModel>(CommonViewBuilder::ModelFor(*contents));
    if (!view) return;
    // A handle instead of the raw pointer, because onReady runs session code first and the view
    // may be gone by the time it returns.
    Engine::Handle<LevelRetrySetupView> handle(view);
    // Play remembers the choice and closes the view; its close starts the retry or, without a choice, goes back.
    view->OnReady = [onReady, handle](LevelSetupModel model) {
        // This must come before Close: the close callback decides between retry and going back by
        // whether a choice was already recorded.
        if (onReady) onReady(model.Boosters);
        if (auto* v = handle.Get()) v->Close();
    };
    view->OnClose().Assign([onClose](UIView*) {
        if (onClose) onClose();
    });
}

} // namespace Velmora::UI::Temporary
