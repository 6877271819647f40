#include "Code/UI/Views/Temporary/TemporarySessionViews.h"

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
#include "Code/UI/UIViewController.h"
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
std::string StarsText(int stars) {
    std::string text;
    for (int i = 0; i < 3; ++i) text += i < stars ? "\xE2\x98\x85" : "\xE2\x98\x86";
    return text;
}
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
    CloseKind("LevelSetup");
    CloseKind("RetrySetup");
}

void TemporarySessionViews::OpenHub(std::shared_ptr<Game::GameResults> results, Data::Promotions::IActivePromotionsHandler* promotions) {
    if (m_UseHubView && Engine::Templates::Has<HubView>()) {
        HubViewModel model;
        model.PromotionsHandler = dynamic_cast<Data::Promotions::IActivePromotionsHandler*>(promotions);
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
    if (results) model.Lines.push_back("Won " + StarsText(results->Stars) + "  +" + std::to_string(results->Coins) + " coins");
    model.Actions.push_back({"Play", [] { OpenLevelSetup(); }, true, true, true});
    TemporaryPopupView::Create(model);
    // Back from a won level, the hub offers the next one at once.
    if (results) OpenLevelSetup();
}

Engine::Handle<Engine::SceneObject> TemporarySessionViews::OpenLevelSetup() {
    CloseKind("LevelSetup");
    const int number = Data::ProgressionData::LevelNumber();
    auto level = Data::LevelProvider::FetchLevelByNumber(number);
    auto& lives = Data::DataSource::OfType<Data::LivesData>();
    const bool canPlay = level && (lives.Lives() > 0 || lives.LivesInfinity());
    Model model;
    model.Kind = "LevelSetup";
    model.Title = "Level " + std::to_string(number);
    if (level) model.Lines.push_back(level->Name());
    if (!canPlay) model.Lines.push_back(level ? "No lives left" : "No level to play");
    model.Actions.push_back({"Play",
                             [level, number] {
                                 auto contents = std::make_shared<Game::GameModeContents>(level, Services::GameSessionContext::main);
                                 contents->LevelNumber = number;
                                 contents->RewardsMultiplier = Data::LevelDataObject::RewardMultiplierForDifficulty(level->Difficulty());
                                 Game::GameSessionHandler::TransitionToGame<Game::DefaultTransitionHandler>(level->LevelType(),
                                                                                                           contents);
                             },
                             canPlay, true, true});
    model.Actions.push_back({"Close", {}, true, false});
    return Engine::Handle<Engine::SceneObject>(&TemporaryPopupView::Create(model)->Owner());
}

void TemporarySessionViews::OpenGameView(Game::GameMode& game) { GameView::Create(game); }

void TemporarySessionViews::UnloadGameView() {
    for (GameView* view : Engine::SceneManager::FindComponents<GameView>(true)) UIViewController::UnloadView<GameView>(view);
}

void TemporarySessionViews::FadeOutGameView(float duration) {
    for (GameView* view : Engine::SceneManager::FindComponents<GameView>(false)) view->FadeOutScreen(duration);
}

bool TemporarySessionViews::OutOfCardsOpen() const { return TemporaryPopupView::Find("OutOfCards") != nullptr; }

void TemporarySessionViews::OpenOutOfCards(Game::GameMode& game, Game::OutOfCardsCallbacks callbacks) {
    const int cost = game.ContinuationCostProvider() ? game.ContinuationCostProvider()->Cost() : 0;
    const bool affordable = Data::BalanceData::CanWithdraw(Data::BalanceType::Coins, cost);
    Model model;
    model.Kind = "OutOfCards";
    model.Title = "Out of cards";
    model.Lines.push_back("+" + std::to_string(CONTINUE_CARDS) + " cards for " + std::to_string(cost) + " coins");
    model.Lines.push_back("Coins " + std::to_string(Data::BalanceData::GetBalance(Data::BalanceType::Coins)));
    auto payout = callbacks.OnPayoutMoreCards;
    model.Actions.push_back({"Continue " + std::to_string(cost),
                             [payout, cost] {
                                 Data::BalanceData::WithdrawCoins("continue", cost);
                                 if (payout) payout(CONTINUE_CARDS, 0);
                             },
                             affordable, true});
    model.Actions.push_back({"Give up", callbacks.OnWantsQuit, true, false});
    TemporaryPopupView::Create(model);
}

void TemporarySessionViews::CloseOutOfCards() { CloseKind("OutOfCards"); }

void TemporarySessionViews::OpenPause(Game::GameMode& game, Game::PauseCallbacks callbacks) {
    Model model;
    model.Kind = "Pause";
    model.Title = "Paused";
    model.Lines.push_back("Level " + std::to_string(game.GameContents->LevelNumber));
    model.Actions.push_back({"Resume", {}, true, true});
    model.Actions.push_back({"Quit", callbacks.OnWantsQuit, true, false});
    if (Build::BuildSettings::IsCheatEnabled()) {
        model.Actions.push_back({"Win", callbacks.OnWantsWin, true, true});
        model.Actions.push_back({"Lose", callbacks.OnWantsLose, true, false});
    }
    TemporaryPopupView::Create(model);
}

void TemporarySessionViews::OpenQuitConfirmation(int coinLoss,
                                                 const std::vector<Game::IQuitConfirmationProgressLossWidgetProvider*>& widgets,
                                                 std::function<void()> onConfirm, std::function<void()> onDismiss) {
    Model model;
    model.Kind = "QuitConfirmation";
    model.Title = "Give up?";
    model.Lines.push_back("You lose " + std::to_string(coinLoss) + " coins and a life");
    model.Actions.push_back({"Yes", std::move(onConfirm), true, false});
    model.Actions.push_back({"No", std::move(onDismiss), true, true});
    model.SortingOrder = 1100;
    TemporaryPopupView* view = TemporaryPopupView::Create(model);
    // The progress-loss widgets, in the game mode's order, under the panel.
    if (Engine::SceneObject* panel = view->Panel())
        for (auto* provider : widgets)
            if (provider) provider->CreateWidget(*panel);
}

void TemporarySessionViews::OpenLevelComplete(Game::GameMode& game, std::shared_ptr<Game::GameResults> results,
                                              std::function<void()> onContinue) {
    Model model;
    model.Kind = "LevelComplete";
    model.Title = "Level " + std::to_string(game.GameContents->LevelNumber) + " complete";
    if (results) {
        model.Lines.push_back(StarsText(results->Stars));
        model.Lines.push_back("Score " + std::to_string(results->Score()));
        model.Lines.push_back("+" + std::to_string(results->Coins) + " coins");
    }
    model.Actions.push_back({"Continue", std::move(onContinue), true, true});
    TemporaryPopupView::Create(model);
}

void TemporarySessionViews::OpenRetrySetup(std::shared_ptr<Game::GameModeContents> contents,
                                           std::function<void(Data::BoosterType)> onReady, std::function<void()> onClose) {
    Model model;
    model.Kind = "RetrySetup";
    model.Title = "Level " + std::to_string(contents->LevelNumber);
    model.Lines.push_back("Try again?");
    auto& lives = Data::DataSource::OfType<Data::LivesData>();
    const bool canPlay = lives.Lives() > 0 || lives.LivesInfinity();
    if (!canPlay) model.Lines.push_back("No lives left");
    model.Actions.push_back({"Retry",
                             [onReady, onClose] {
                                 if (onReady) onReady(static_cast<Data::BoosterType>(0));
                                 if (onClose) onClose();
                             },
                             canPlay, true});
    model.Actions.push_back({"Close", onClose, true, false});
    TemporaryPopupView::Create(model);
}

} // namespace Velmora::UI::Temporary
