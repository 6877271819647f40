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

void MainGameMode::OnGameModeUnloaded() {
    GameMode::OnGameModeUnloaded();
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
    results->BoardCardsCleared = static_cast<int>(Level().BoardCards().size()) - m_Table->BoardCount();
    results->RackedCardsRemaining = m_Table->RackCount();
    m_Results = results;
    if (ISessionViews* views = ISessionViews::Current(); views && views->OutOfCardsOpen()) views->CloseOutOfCards();
}

void MainGameMode::OnGameWin() {
    OnGameEnd();
    GameResults& results = *m_Results;
    const int wild = m_Table->RackWildCardCount();
    const int rack = m_Table->RackCount();
    results.RackScore = wild * RACK_SCORE_WILD_CARD + (rack - wild) * RACK_SCORE_CARD;
    results.Coins = LevelCompletePayoutTotalProvider(GameContents->LevelNumber).Total() * GameContents->RewardsMultiplier;
    results.Coins += rack;
    results.Coins += m_GameStats->FetchStatistic<GameStatistics::Wildcards>();
    results.Stars = m_ScoreCounter->FetchStarCountForScore(results.GameScore + results.RackScore);
    if (const auto& earlier = GameContents->Retry.Results) {
        Engine::Log::Info("<color=yellow>Level has been completed before, make sure to use best results for payout .. "
                          "(cached: " + std::to_string(earlier->Stars) + ", current: " + std::to_string(results.Stars) +
                          ")</color>");
        results.Stars = std::max(results.Stars, earlier->Stars);
    }
    BroadcastExitTransitionEvent(ExitTransitionContext::Win);
}

void MainGameMode::OnGameLose() {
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
    ++m_UndoCostProvider->UndoCount;
    PerformUndo();
}

void MainGameMode::PerformUndo() {
    Undo::UndoHandler::PerformUndo();
    PlayCue(m_SFXCueUndoPerformed);
    m_GameStats->IncrementStatistic<GameStatistics::Undos>();
}

void MainGameMode::OnGameViewWantsPause() {
    if (!SessionReady()) return;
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
