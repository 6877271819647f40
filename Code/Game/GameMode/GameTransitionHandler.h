#pragma once
#include <functional>
#include <map>
#include <memory>

#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Promotions/IActivePromotionsHandler.h"
#include "Engine/Core/Component.h"

namespace Velmora::Game {

class GameMode;
class GameSessionHandler;

// Stages a level attempt: covers the screen, has the game mode created, takes a life, shows the level and
// routes its end (win, loss, quit) to what follows. Concrete handlers carry a template
// TransitionToGame<TGameMode>(contents) that the session handler calls by their class.
class GameTransitionHandler : public Engine::Component {
public:
    using ExitAction = std::function<void(GameMode&)>;
    using ExitTransitionMap = std::map<ExitTransitionContext, ExitAction>;

    Data::Promotions::IActivePromotionsHandler* ActivePromotionsHandler = nullptr;

    void Initialize(GameSessionHandler* handler, Data::Promotions::IActivePromotionsHandler* activePromotionsHandler) {
        m_GameSessionHandler = handler;
        ActivePromotionsHandler = activePromotionsHandler;
    }
    GameSessionHandler* GameModeController();

    // The game mode chosen by the contents' level type.
    virtual void TransitionToGame(std::shared_ptr<GameModeContents> contents) = 0;
    virtual const ExitTransitionMap& ExitTransitionLookup() const = 0;
    // The level is shown: the settlement starts, the exit routing is attached, "level_started" is logged.
    virtual GameMode& OnGameSessionLoaded(GameMode& game);
    virtual void LogLevelCompletionAnalytics(const GameModeContents& contents, const GameResults* results);

private:
    GameSessionHandler* m_GameSessionHandler = nullptr;
};

} // namespace Velmora::Game
