#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "Code/Data/Level/BoosterType.h"
#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Data/Level/LevelType.h"
#include "Code/Game/Counters/GameStatistics.h"
#include "Code/Game/GameMode/ITutorialHost.h"
#include "Code/Service/Analytics/GameSessionContext.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

using LevelType = Data::LevelType;

// Why a level ends.
enum class ExitTransitionContext { Win = 0, Loss = 1, Quit = 2 };
const char* ExitTransitionContextName(ExitTransitionContext context);

// What one level attempt ended with. Shared: the hub, campaigns, analytics and a quick retry all read the one
// object the game mode built.
class GameResults {
public:
    int Coins = 0;
    int Stars = 0;
    int GameScore = 0;
    int RackScore = 0;
    int BoardCardsCleared = 0;
    int RackedCardsRemaining = 0;
    std::shared_ptr<GameStatistics> Stats;

    int Score() const { return GameScore + RackScore; }
};

// What one level attempt starts with. One object travels through the whole attempt (shared), completed with
// the chosen tutorials one frame after the game mode was made.
class GameModeContents {
public:
    struct RetryModel {
        int Attempts = 0;
        std::shared_ptr<GameResults> Results;
    };

    GameModeContents(std::shared_ptr<const Data::LevelDataObject> level,
                     Services::GameSessionContext context = Services::GameSessionContext::main);

    float SessionStart = 0;
    std::shared_ptr<const Data::LevelDataObject> Level;
    int LevelNumber = 0;
    Services::GameSessionContext LevelContext = Services::GameSessionContext::main;
    Data::BoosterType Boosters = static_cast<Data::BoosterType>(0);
    RetryModel Retry;
    // Absent until the initialisation routine stores it; readers treat absent as empty.
    std::optional<std::vector<Engine::Handle<ITutorialHost>>> TutorialRoutines;
    int RewardsMultiplier = 1;

    bool Retrying() const { return Retry.Attempts > 0; }
};

} // namespace Velmora::Game
