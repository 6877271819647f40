/*
 * Gives exit reasons a printable name and stamps a new attempt with the time since scene load, so
 * SessionStart counts from the scene, not from a clock.
 */
#include "Code/Game/GameMode/GameModeContents.h"

#include "Engine/Time/Time.h"

namespace Velmora::Game {

const char* ExitTransitionContextName(ExitTransitionContext context) {
    switch (context) {
    case ExitTransitionContext::Win: return "Win";
    case ExitTransitionContext::Loss: return "Loss";
    case ExitTransitionContext::Quit: return "Quit";
    }
    // Reached only by a value cast from outside the enum; callers can still append the result to a
    // string.
    return "Unknown";
}

GameModeContents::GameModeContents(std::shared_ptr<const Data::LevelDataObject> level,
                                   Services::GameSessionContext context)
    : SessionStart(static_cast<float>(Engine::Time::TimeSinceSceneLoad())), Level(std::move(level)),
      LevelContext(context) {}

} // namespace Velmora::Game
