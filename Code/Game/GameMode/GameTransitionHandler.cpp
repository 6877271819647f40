/*
 * Connects a loaded game mode to its handler: the mode's loaded hook runs, exit requests are
 * routed through the handler's lookup, the start is logged and the music cue is invoked. Concrete
 * handlers supply the lookup, so they decide what follows each exit reason.
 */
#include "Code/Game/GameMode/GameTransitionHandler.h"

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Game/GameMode/LevelAnalytics.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

GameSessionHandler* GameTransitionHandler::GameModeController() {
    if (!m_GameSessionHandler) m_GameSessionHandler = GameSessionHandler::Instance();
    return m_GameSessionHandler;
}

GameMode& GameTransitionHandler::OnGameSessionLoaded(GameMode& game) {
    game.OnGameModeLoaded();
    // The callback is stored on the game mode and may outlive this handler, so it captures a
    // handle and gives up when that is empty.
    Engine::Handle<GameTransitionHandler> self(this);
    game.OnWantsExitTransition = [self](GameMode& loaded, ExitTransitionContext context) {
        Engine::Log::Info(std::string("Game.OnWantsExitTransition(context: ") + ExitTransitionContextName(context) + ")");
        GameTransitionHandler* handler = self.Get();
        if (!handler) return;
        const auto& lookup = handler->ExitTransitionLookup();
        auto it = lookup.find(context);
        // An empty std::function counts as missing too, since calling it would throw.
        if (it == lookup.end() || !it->second) {
            Engine::Log::Error(std::string("failed to provide delegate for exit condition ") + ExitTransitionContextName(context));
            return;
        }
        it->second(loaded);
    };
    LevelAnalytics::LogStarted(*game.GameContents);
    // Music is optional: a standard exception from the cue is logged and the level carries on.
    try {
        Audio::AudioCueProvider::FetchCue<Audio::MusicCueGame>().Invoke();
    } catch (const std::exception& e) {
        Engine::Log::Info(std::string("[GameTransitionHandler] no game music: ") + e.what());
    }
    return game;
}

void GameTransitionHandler::LogLevelCompletionAnalytics(const GameModeContents& contents, const GameResults* results) {
    LevelAnalytics::LogCompleted(contents, results);
}

} // namespace Velmora::Game
