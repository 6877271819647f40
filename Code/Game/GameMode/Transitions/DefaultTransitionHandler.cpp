/*
 * Moves the player between the hub and a level: it starts the game mode a level calls for, and on
 * leaving runs the win, loss or quit path from a lookup table. A win saves its earnings before any
 * screen opens, while loss and quit first play the fail routine. A retry gets new contents that
 * carry over the attempt's history, and a declined one leads back to the hub. Callbacks that run
 * later hold handles, since the game or this handler may be gone by then.
 */
#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"

#include "Code/Audio/AudioHandler.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/IRestorationTokenCap.h"
#include "Code/Data/Level/LevelNumber.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/StarsData.h"
#include "Code/Game/GameMode/Transitions/WinTransaction.h"
#include "Code/Game/Routine/LevelFailRoutine.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Game {

void DefaultTransitionHandler::OnCreate() { OnAwake(); }

void DefaultTransitionHandler::OnAwake() {
    // A win fetches its results from the game, while a loss uses those already kept in the
    // contents' Retry record.
    m_ExitTransitionLookup = {
        {ExitTransitionContext::Win, [this](GameMode& game) { TransitionFromWin(game, game.FetchResults()); }},
        {ExitTransitionContext::Loss, [this](GameMode& game) { TransitionFromLoss(game, game.GameContents->Retry.Results); }},
        {ExitTransitionContext::Quit, [this](GameMode& game) { TransitionToHubFromQuit(game); }},
    };
}

void DefaultTransitionHandler::TransitionToGame(std::shared_ptr<GameModeContents> contents) {
    // Missing contents or a missing level fall through to the main game mode rather than being
    // dereferenced here.
    if (contents && contents->Level && contents->Level->LevelType() == LevelType::SideScrolling)
        TransitionToGame<SidescrollingGameMode>(std::move(contents));
    else TransitionToGame<MainGameMode>(std::move(contents));
}

void DefaultTransitionHandler::FadeOutHubMusic() {
    Audio::AudioCueSource* source = nullptr;
    if (Audio::AudioHandler::FetchCueSourceForCueType<Audio::MusicCueHub>(source) && source) source->FadeOut(0.35f);
}

void DefaultTransitionHandler::OpenHubBehindCurtain(std::shared_ptr<GameResults> results) {
    ISessionViews* views = ISessionViews::Current();
    if (!views) return;
    Engine::Handle<ITransitionCurtain> curtain = views->OpenCurtain(nullptr);
    if (!curtain) return;
    // Read now, so the callback does not need this handler to be alive. The session views are
    // looked up again when it runs, because they may have changed by then.
    Data::Promotions::IActivePromotionsHandler* promotions = ActivePromotionsHandler;
    curtain->OnBeforeFadeOut = [results, promotions] {
        if (ISessionViews* v = ISessionViews::Current()) v->OpenHub(results, promotions);
    };
}

int DefaultTransitionHandler::PayRestorationToken(Services::GameSessionContext context) {
    if (context != Services::GameSessionContext::main && context != Services::GameSessionContext::end_of_content) return 0;
    const int max = Data::IRestorationTokenCap::MaxTokenBalanceOrUncapped();
    const int balance = Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken);
    Engine::Log::Info("[Restoration] tokens: " + std::to_string(balance) + ", max: " + std::to_string(max));
    // With a cap of 5, a balance of 4 pays one token and a balance of 5 pays none.
    if (balance >= max) return 0;
    Data::BalanceData::DepositRestorationTokens(COIN_SOURCE, 1);
    return 1;
}

void DefaultTransitionHandler::TransitionFromWin(GameMode& game, std::shared_ptr<GameResults> results) {
    int restorationTokens = 0;
    {
        // Everything the win earns is saved together, now: a kill or a failing store never leaves the
        // level advanced without its life, coins, token or stars. The screens that follow only show them.
        Engine::Prefs::Transaction save;
        // The index comes from the level just played, not from adding one to the stored progress,
        // so storing the same win twice gives the same index.
        Data::DataSource::OfType<Data::ProgressionData>().SetLevelIndex(Data::LevelNumber(game.GameContents->LevelNumber).Next().Index());
        LogLevelCompletionAnalytics(*game.GameContents, results.get());
        Data::DataSource::OfType<Data::LivesData>().RestoreLife();
        // Without results there are no coins or stars to pay, but the level still advances and the
        // life and token are still handled.
        if (results) {
            Data::BalanceData::DepositCoins(COIN_SOURCE, results->Coins);
            Data::DataSource::OfType<Data::StarsData>().DepositWonStars(results->Stars);
        }
        restorationTokens = PayRestorationToken(game.GameContents->LevelContext);
        // Raised while the transaction is open, so preferences that listeners write here belong to
        // the same save.
        WinTransaction::OnCounting.Raise(game);
    }
    Engine::Handle<GameMode> gameHandle(&game);
    Engine::Handle<DefaultTransitionHandler> self(this);
    auto onComplete = [self, gameHandle, results](int) {
        if (!self) return;
        // The curtain is requested before the game is unloaded, and the hub opens later from the
        // curtain's own callback.
        self->OpenHubBehindCurtain(results);
        if (gameHandle && self->GameModeController()) self->GameModeController()->UnloadGame(*gameHandle.Get());
    };
    // Without session views there is no level-complete screen to wait for, so its completion step
    // runs at once.
    if (ISessionViews* views = ISessionViews::Current()) views->OpenLevelComplete(game, results, restorationTokens, onComplete);
    else onComplete(0);
    GameSessionHandler::BroadcastEvent(GameSessionHandler::OnSessionCompleted, game);
}

void DefaultTransitionHandler::TransitionFromLoss(GameMode& game, std::shared_ptr<GameResults> results) {
    auto* fail = LevelFailRoutine::Create(game);
    Engine::Handle<GameMode> gameHandle(&game);
    Engine::Handle<DefaultTransitionHandler> self(this);
    // Assigned before Begin, so a routine that completes immediately still leads to the retry. If
    // the game has been destroyed meanwhile, no retry is offered.
    fail->OnRoutineComplete.Assign([self, gameHandle, results] {
        if (self && gameHandle) self->Retry(*gameHandle.Get(), results);
    });
    fail->Begin();
    GameSessionHandler::BroadcastEvent(GameSessionHandler::OnSessionFailed, game);
}

void DefaultTransitionHandler::TransitionToHubFromQuit(GameMode& game) {
    auto* fail = LevelFailRoutine::Create(game);
    Engine::Handle<GameMode> gameHandle(&game);
    Engine::Handle<DefaultTransitionHandler> self(this);
    fail->OnRoutineComplete.Assign([self, gameHandle] {
        if (!self || !gameHandle) return;
        GameMode& loaded = *gameHandle.Get();
        // On a first try, with 0 attempts recorded, the hub gets no results. From the first retry
        // on, it gets those kept from the earlier attempt.
        std::shared_ptr<GameResults> results =
            loaded.GameContents->Retry.Attempts > 0 ? loaded.GameContents->Retry.Results : nullptr;
        self->OpenHubBehindCurtain(results);
        if (self->GameModeController()) self->GameModeController()->UnloadGame(loaded);
    });
    fail->Begin();
    GameSessionHandler::BroadcastEvent(GameSessionHandler::OnSessionFailed, game);
}

// QuickRetry copies what it needs from the contents before the game that holds them is unloaded.
void DefaultTransitionHandler::Retry(GameMode& game, std::shared_ptr<GameResults> results) {
    Engine::Handle<DefaultTransitionHandler> self(this);
    QuickRetry(results, game.GameContents, [self, results] {
        if (self) self->OpenHubBehindCurtain(results);
    });
    if (GameModeController()) GameModeController()->UnloadGame(game);
}

void DefaultTransitionHandler::QuickRetry(std::shared_ptr<GameResults> results, std::shared_ptr<GameModeContents> contents,
                                          std::function<void()> onCancelled) {
    Engine::Log::Info(std::string("retrying game, results: ") + (results ? "True" : "False") +
                      ", attempts: " + std::to_string(contents->Retry.Attempts + 1));
    // New contents are made so the finished attempt's record stays unchanged. A first retry goes
    // from 0 attempts to 1. The level number and rewards multiplier are carried over, but boosters
    // are not, because the player chooses them again.
    auto retry = std::make_shared<GameModeContents>(contents->Level, contents->LevelContext);
    retry->Retry.Attempts = contents->Retry.Attempts + 1;
    retry->Retry.Results = results;
    retry->LevelNumber = contents->LevelNumber;
    retry->RewardsMultiplier = contents->RewardsMultiplier;
    ISessionViews* views = ISessionViews::Current();
    if (!views) return;
    // Shared by the two callbacks below: the first records that the player chose to play, and the
    // second reads it to tell a start from a cancellation.
    auto chosen = std::make_shared<bool>(false);
    Engine::Handle<DefaultTransitionHandler> self(this);
    views->OpenRetrySetup(
        retry,
        [chosen, retry](Data::BoosterType boosters) {
            *chosen = true;
            retry->Boosters = boosters;
        },
        [self, chosen, retry, onCancelled] {
            // The level starts only here, not when the boosters are chosen. A cancellation calls
            // onCancelled, which may be empty.
            if (*chosen) {
                if (self) self->TransitionToGame(retry);
            } else if (onCancelled) {
                onCancelled();
            }
        });
}

} // namespace Velmora::Game
