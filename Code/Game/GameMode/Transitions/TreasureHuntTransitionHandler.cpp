/*
 * Takes a treasure-hunt level from its start to one of three exits, looked up by exit context. A
 * win is counted and saved first, and its screens follow; a loss or a quit first plays
 * LevelFailRoutine and goes on from its completion callback. Most paths end in
 * OpenMapBehindCurtain followed by an unload of the game. These continuations run frames later, so
 * they hold handles to the handler and the game and check them before use.
 */
#include "Code/Game/GameMode/Transitions/TreasureHuntTransitionHandler.h"

#include "Code/Data/BalanceData.h"
#include "Code/Data/LivesData.h"
#include "Code/Game/Routine/LevelFailRoutine.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Game {

void TreasureHuntTransitionHandler::OnAwake() {
    // Each entry reads its results when the exit happens: a win fetches fresh ones, while a loss
    // uses those kept in the contents' retry record.
    m_ExitTransitionLookup = {
        {ExitTransitionContext::Win, [this](GameMode& game) { TransitionFromWin(game, game.FetchResults()); }},
        {ExitTransitionContext::Loss, [this](GameMode& game) { TransitionFromLoss(game, game.GameContents->Retry.Results); }},
        {ExitTransitionContext::Quit, [this](GameMode& game) { TransitionFromQuit(game); }},
    };
    // Registers this handler as the one that answers, through Valid, whether the treasure-hunt
    // card look applies.
    Rendering::CardRenderingModelVariant::RegisterRenderVariantValidator(this);
}

// The answer follows the session context that the start callback in TransitionToGame sets, so it
// changes with that context and needs no state here.
bool TreasureHuntTransitionHandler::Valid() const {
    return Services::AnalyticsManager::ActiveContext() == Services::GameSessionContext::treasure_hunt;
}

// Missing contents or a missing level fall through to the main game mode.
void TreasureHuntTransitionHandler::TransitionToGame(std::shared_ptr<GameModeContents> contents) {
    if (contents && contents->Level && contents->Level->LevelType() == LevelType::SideScrolling)
        TransitionToGame<SidescrollingGameMode>(std::move(contents));
    else TransitionToGame<MainGameMode>(std::move(contents));
}

// Without session views or a curtain this returns without opening the map; callers still go on to
// unload their game.
void TreasureHuntTransitionHandler::OpenMapBehindCurtain(std::shared_ptr<GameResults> results, bool startLevelAfterEntry) {
    ISessionViews* views = ISessionViews::Current();
    if (!views) return;
    Engine::Handle<ITransitionCurtain> curtain = views->OpenCurtain(nullptr);
    if (!curtain) return;
    // The hunt is looked up when the curtain is about to uncover, not now, so the one registered
    // at that moment opens the map. The captured pointer keeps the results alive after the game is
    // unloaded.
    curtain->OnBeforeFadeOut = [results, startLevelAfterEntry] {
        if (ITreasureHuntProgression* hunt = ITreasureHuntProgression::Current()) hunt->OpenMap(results, startLevelAfterEntry);
        else Engine::Log::Error(std::string("[TreasureHuntTransitionHandler] ") + NO_CAMPAIGN_ERROR);
    };
}

void TreasureHuntTransitionHandler::TransitionFromWin(GameMode& game, std::shared_ptr<GameResults> results) {
    ITreasureHuntProgression* hunt = ITreasureHuntProgression::Current();
    // Asked before anything is logged or paid, so a win with no hunt to report to still ends cleanly.
    if (!hunt || !hunt->CampaignPresent()) {
        TransitionFromOrphanedWin(game, std::move(results));
        return;
    }
    {
        // The hunt's step, the life and the coins are saved together: a kill never leaves one without the others.
        Engine::Prefs::Transaction save;
        LogLevelCompletionAnalytics(*game.GameContents, results.get());
        hunt->OnLevelCompleted(*game.GameContents);
        // Gives back the life that starting the level took.
        Data::DataSource::OfType<Data::LivesData>().RestoreLife();
        if (results) Data::BalanceData::DepositCoins(COIN_SOURCE, results->Coins);
    }
    Engine::Handle<GameMode> gameHandle(&game);
    Engine::Handle<TreasureHuntTransitionHandler> self(this);
    // Runs when the level-complete screens end. If the game has already gone, the map still opens
    // and only the unload is skipped; the exit value is not used.
    auto onComplete = [self, gameHandle, results](int) {
        if (!self) return;
        self->OpenMapBehindCurtain(results, false);
        if (gameHandle && self->GameModeController()) self->GameModeController()->UnloadGame(*gameHandle.Get());
    };
    // With no views there are no screens to wait for, so the continuation runs at once.
    if (ISessionViews* views = ISessionViews::Current()) views->OpenLevelComplete(game, results, 0, onComplete);
    else onComplete(0);
    GameSessionHandler::BroadcastEvent(GameSessionHandler::OnSessionCompleted, game);
}

// Pays the same life and coins as a normal win, in one transaction, but makes no OnLevelCompleted
// call because no campaign can take it.
void TreasureHuntTransitionHandler::TransitionFromOrphanedWin(GameMode& game, std::shared_ptr<GameResults> results) {
    Engine::Log::Error(std::string("[TreasureHuntTransitionHandler] ") + NO_CAMPAIGN_ERROR);
    {
        Engine::Prefs::Transaction save;
        LogLevelCompletionAnalytics(*game.GameContents, results.get());
        Data::DataSource::OfType<Data::LivesData>().RestoreLife();
        if (results) Data::BalanceData::DepositCoins(COIN_SOURCE, results->Coins);
    }
    Engine::Handle<GameMode> gameHandle(&game);
    Engine::Handle<TreasureHuntTransitionHandler> self(this);
    // The hub opens without the results: they belong to no main level, so it offers no next level.
    auto onComplete = [self, gameHandle](int) {
        if (!self) return;
        self->OpenHubBehindCurtain(nullptr);
        if (gameHandle && self->GameModeController()) self->GameModeController()->UnloadGame(*gameHandle.Get());
    };
    if (ISessionViews* views = ISessionViews::Current()) views->OpenLevelComplete(game, results, 0, onComplete);
    else onComplete(0);
    GameSessionHandler::BroadcastEvent(GameSessionHandler::OnSessionCompleted, game);
}

void TreasureHuntTransitionHandler::TransitionFromLoss(GameMode& game, std::shared_ptr<GameResults> results) {
    auto* fail = LevelFailRoutine::Create(game);
    Engine::Handle<GameMode> gameHandle(&game);
    Engine::Handle<TreasureHuntTransitionHandler> self(this);
    // Assigned before Begin, so the completion cannot be missed. The results are captured here and
    // handed on to Retry.
    fail->OnRoutineComplete.Assign([self, gameHandle, results] {
        if (self && gameHandle) self->Retry(*gameHandle.Get(), results);
    });
    fail->Begin();
    GameSessionHandler::BroadcastEvent(GameSessionHandler::OnSessionFailed, game);
}

void TreasureHuntTransitionHandler::TransitionFromQuit(GameMode& game) {
    GameSessionHandler::BroadcastEvent(GameSessionHandler::OnSessionFailed, game);
    auto* fail = LevelFailRoutine::Create(game);
    Engine::Handle<GameMode> gameHandle(&game);
    Engine::Handle<TreasureHuntTransitionHandler> self(this);
    fail->OnRoutineComplete.Assign([self, gameHandle] {
        if (!self || !gameHandle) return;
        GameMode& loaded = *gameHandle.Get();
        // With 0 attempts the results are null and the map simply opens. With 1 attempt and stored
        // results, the map shows them and then starts its current level.
        std::shared_ptr<GameResults> results =
            loaded.GameContents->Retry.Attempts > 0 ? loaded.GameContents->Retry.Results : nullptr;
        // A retry that carried results goes on with the hunt's current level once the map is in.
        self->OpenMapBehindCurtain(results, results != nullptr);
        // The unload comes last because the retry record is read from the loaded game's contents
        // above.
        if (self->GameModeController()) self->GameModeController()->UnloadGame(loaded);
    });
    fail->Begin();
}

// Reached when the fail animation of a lost level has ended. The contents are handed to QuickRetry
// before the game that holds them is unloaded.
void TreasureHuntTransitionHandler::Retry(GameMode& game, std::shared_ptr<GameResults> results) {
    Engine::Handle<TreasureHuntTransitionHandler> self(this);
    // A retry not taken goes back to the map, never to the hub.
    QuickRetry(results, game.GameContents, [self, results] {
        if (self) self->OpenMapBehindCurtain(results, false);
    });
    // Requested as soon as QuickRetry returns, without waiting here for the callback that declines
    // the retry.
    if (GameModeController()) GameModeController()->UnloadGame(game);
}

} // namespace Velmora::Game
