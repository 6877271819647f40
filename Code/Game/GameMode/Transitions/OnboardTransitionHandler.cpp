/*
 * Picks the onboarding level's game mode: SidescrollingGameMode for side-scrolling levels,
 * MainGameMode for the rest, including missing contents or a missing level.
 */
#include "Code/Game/GameMode/Transitions/OnboardTransitionHandler.h"

namespace Velmora::Game {

void OnboardTransitionHandler::TransitionToGame(std::shared_ptr<GameModeContents> contents) {
    if (contents && contents->Level && contents->Level->LevelType() == LevelType::SideScrolling)
        TransitionToGame<SidescrollingGameMode>(std::move(contents));
    else TransitionToGame<MainGameMode>(std::move(contents));
}

} // namespace Velmora::Game
