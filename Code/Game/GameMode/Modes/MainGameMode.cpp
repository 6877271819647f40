/*
 * Connects the game screen's buttons to undo, wild cards and pause, and settles the attempt when
 * it ends. A button press arrives with a way of paying; the matching handler withdraws the
 * consumable or the coins first and then performs the action on the table or the undo stack. At
 * the end OnGameEnd gathers score, statistics and card counts into m_Results, which a win then
 * extends with rack score, coins and stars and a loss passes on to analytics. The screen and the
 * session views may be absent, so they are looked up and checked at each use.
 */
#include "Code/Game/GameMode/Modes/MainGameMode.h"

#include <algorithm>

#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/LivesData.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/GameMode/Costs/LevelCompletePayoutTotalProvider.h"
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/Game/GameMode/LevelAnalytics.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

void MainGameMode::OnSessionReady() {
    GameMode::OnSessionReady();
    // Registered ahead of the screen check, so undoing a wild card purchase still reaches this
    // mode when there is no game screen. The cast names the exact undo interface to subscribe.
    Undo::UndoHandler::Subscribe<Events::WildCardPurchase>(static_cast<Undo::IUndoPerformer<Events::WildCardPurchase>*>(this));
    IGameScreen* screen = GameScreen();
    if (!screen) return;
    using Way = IGameScreen::ConsumeWay;
    // The handlers capture a raw this, so they are keyed by it and UnsubscribeScreen must remove
    // them under the same key before the mode goes away.
    screen->OnWildcardPressed.AddKeyed(this, [this](Way way, int cost) {
        if (way == Way::Purchase) OnWantsWildcardPayoutViaPurchase(cost);
        else if (way == Way::ConsumableBank) OnWantsWildcardPayoutViaConsumableBank();
        else OnUnableToPurchaseConsumable();
    });
    screen->OnUndoPressed.AddKeyed(this, [this](Way way, int cost) {
        if (way == Way::Purchase) OnWantsUndoPayoutViaPurchase(cost);
        else if (way == Way::ConsumableBank) OnWantsUndoPayoutViaConsumableBank();
        else OnUnableToPurchaseConsumable();
    });
    screen->OnWantsPause.AddKeyed(this, [this] { OnGameViewWantsPause(); });
}

void MainGameMode::UnsubscribeScreen() {
    if (IGameScreen* screen = GameScreen()) {
        screen->OnWildcardPressed.RemoveAll(this);
        screen->OnUndoPressed.RemoveAll(this);
        screen->OnWantsPause.RemoveAll(this);
    }
}

void MainGameMode::OnGameModeUnloaded() {
    GameMode::OnGameModeUnloaded();
    // Comes before the view is unloaded, because UnsubscribeScreen has to find the screen through
    // GameScreen() to detach from it.
    UnsubscribeScreen();
    if (ISessionViews* views = ISessionViews::Current()) views->UnloadGameView();
}

void MainGameMode::OnGameEnd() {
    if (GameContents->TutorialRoutines)
        for (auto& host : *GameContents->TutorialRoutines)
            if (host) host->CancelTutorial();
    auto results = std::make_shared<GameResults>();
    results->Stars = m_ScoreCounter->Stars();
    results->GameScore = m_ScoreCounter->Score();
    results->Stats = m_GameStats;
    // Cleared cards are not counted as they go but derived: 30 cards in the level with 8 still on
    // the table gives 22.
    results->BoardCardsCleared = static_cast<int>(Level().BoardCards().size()) - m_Table->BoardCount();
    results->RackedCardsRemaining = m_Table->RackCount();
    m_Results = results;
    if (ISessionViews* views = ISessionViews::Current(); views && views->OutOfCardsOpen()) views->CloseOutOfCards();
    // A pause opened just before the end (the win follows the last clear by half a second) leaves with
    // the level instead of staying under the end screens.
    if (ISessionViews* views = ISessionViews::Current()) views->ClosePause();
}

// Builds the common results through OnGameEnd itself, so m_Results is set before it is
// dereferenced here and the pause path can call this method directly.
void MainGameMode::OnGameWin() {
    OnGameEnd();
    GameResults& results = *m_Results;
    const int wild = m_Table->RackWildCardCount();
    const int rack = m_Table->RackCount();
    // Wild cards are part of the rack count, so they are taken out before the plain rate applies.
    // Five racked cards of which two are wild score 2 * 750 + 3 * 500 = 3000.
    results.RackScore = wild * RACK_SCORE_WILD_CARD + (rack - wild) * RACK_SCORE_CARD;
    // The multiplier applies to the level payout only; the racked cards and the wild card
    // statistic add one coin each afterwards. A payout of 100 at multiplier 2 with five racked
    // cards and one wild card gives 206.
    results.Coins = LevelCompletePayoutTotalProvider(GameContents->LevelNumber).Total() * GameContents->RewardsMultiplier;
    results.Coins += rack;
    results.Coins += m_GameStats->FetchStatistic<GameStatistics::Wildcards>();
    // Replaces the stars set in OnGameEnd, which did not yet count the rack score. The rack score
    // can therefore lift the attempt to a higher star count.
    results.Stars = m_ScoreCounter->FetchStarCountForScore(results.GameScore + results.RackScore);
    if (const auto& earlier = GameContents->Retry.Results) {
        Engine::Log::Info("<color=yellow>Level has been completed before, make sure to use best results for payout .. "
                          "(cached: " + std::to_string(earlier->Stars) + ", current: " + std::to_string(results.Stars) +
                          ")</color>");
        // Only the stars are carried over from the earlier attempt; score and coins stay those of
        // this one.
        results.Stars = std::max(results.Stars, earlier->Stars);
    }
    // Raised last, when score, coins and stars are all in m_Results for whoever handles the exit.
    BroadcastExitTransitionEvent(ExitTransitionContext::Win);
}

void MainGameMode::OnGameLose() {
    // Unlike OnGameWin, this does not build results itself. It passes m_Results as it stands,
    // which may be null, and takes the card counts straight from the table.
    LevelAnalytics::LogFailed(*GameContents, m_Results.get(), static_cast<int>(Level().BoardCards().size()),
                              m_Table->BoardCount(), m_Table->RackCount());
    if (Data::LivesData::LivesEmpty()) LevelAnalytics::LogOutOfLives();
    PlayCue(m_SFXCueLevelFailed);
    if (ISessionViews* views = ISessionViews::Current()) views->FadeOutGameView(0.25f);
}

void MainGameMode::OnWantsUndoPayoutViaConsumableBank() {
    Data::ConsumableHandler::WithdrawConsumable<Data::UndoConsumable>("undo", 1);
    PerformUndo();
}

void MainGameMode::OnWantsUndoPayoutViaPurchase(int cost) {
    Data::BalanceData::WithdrawCoins("undo", cost);
    // Only bought undos raise this count; one paid from the bank leaves it alone.
    ++m_UndoCostProvider->UndoCount;
    PerformUndo();
}

void MainGameMode::OnWantsWildcardPayoutViaConsumableBank() {
    // Checked before the withdrawal, so a refused press costs the player nothing.
    if (!m_Table->RackWithdrawEnabled() || !m_Table->BoardWithdrawEnabled()) return;
    Data::ConsumableHandler::WithdrawConsumable<Data::WildCardConsumable>("wildcard", 1);
    PayoutWildcard(1, true);
}

void MainGameMode::OnWantsWildcardPayoutViaPurchase(int cost) {
    if (!m_Table->RackWithdrawEnabled() || !m_Table->BoardWithdrawEnabled()) return;
    Data::BalanceData::WithdrawCoins("wildcard", cost);
    ++m_WildcardCostProvider->PurchaseCount;
    PayoutWildcard(cost, false);
}

// The flag sets the unit of refundAmount: the bank path passes 1 with true, meaning one
// consumable, and the purchase path passes the price with false, meaning coins. Both callers have
// already taken payment and checked the table.
void MainGameMode::PayoutWildcard(int refundAmount, bool refundAsConsumable) {
    IGameScreen* screen = GameScreen();
    m_Table->PlaceBoughtWildCard(screen ? screen->WildcardButtonScreenPoint() : Engine::Vector2{}, refundAmount,
                                 refundAsConsumable, WILDCARD_FLIGHT);
    if (screen) screen->DipWildcardButton();
    m_GameStats->IncrementStatistic<GameStatistics::Wildcards>();
    // The new wild card gives the player a move again, so the out-of-cards view has no reason to
    // stay open.
    if (ISessionViews* views = ISessionViews::Current(); views && views->OutOfCardsOpen()) views->CloseOutOfCards();
}

void MainGameMode::PerformUndo(const Events::WildCardPurchase&) {
    // The provider may be absent, in which case there is no purchase count to take back.
    if (m_WildcardCostProvider) m_WildcardCostProvider->PerformUndoWildCardPurchase();
}

void MainGameMode::OnUnableToPurchaseConsumable() {
    if (IGameScreen* screen = GameScreen()) screen->OpenShop();
}

void MainGameMode::PerformUndo() {
    Undo::UndoHandler::PerformUndo();
    PlayCue(m_SFXCueUndoPerformed);
    m_GameStats->IncrementStatistic<GameStatistics::Undos>();
}

void MainGameMode::OnGameViewWantsPause() {
    // Once the board is empty the win is on its way: there is nothing left to pause.
    if (!SessionReady() || m_Table->BoardCount() == 0) return;
    ISessionViews* views = ISessionViews::Current();
    if (!views) return;
    PauseCallbacks callbacks;
    // The pause view's buttons reach this mode only while it lives (the mode may be unloaded under them).
    callbacks.OnWantsWin = Engine::WhileAlive(this, [this] {
        m_Table->DeactivateBoardCards();
        OnGameWin();
    });
    // The debug lose leaves through the whole loss path: results built, failure logged, exit raised.
    callbacks.OnWantsLose = Engine::WhileAlive(this, [this] { ExitGame(ExitTransitionContext::Loss); });
    callbacks.OnWantsQuit = Engine::WhileAlive(this, [this] { QuitGame(ExitTransitionContext::Quit); });
    views->OpenPause(*this, std::move(callbacks));
}

} // namespace Velmora::Game
