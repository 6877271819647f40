#pragma once
#include <memory>

#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Service/Analytics/ExtendedLevelEventModel.h"
#include "Code/Service/Analytics/LevelEventModel.h"

namespace Velmora::Game {

// The level analytics models built from a level attempt's contents and results.
struct LevelAnalytics {
    static Services::LevelEventModel LevelModel(const GameModeContents& contents);
    // Results absent: the level payload with zero numbers (a caller without results still logs).
    static Services::ExtendedLevelEventModel ResultsModel(const GameModeContents& contents, const GameResults* results);

    static void LogStarted(const GameModeContents& contents);
    static void LogCompleted(const GameModeContents& contents, const GameResults* results);
    static void LogAbandoned(const GameModeContents& contents, const GameResults* results);
    // The failure model with the table's counts written over the results' own.
    static void LogFailed(const GameModeContents& contents, const GameResults* results, int boardCardsTotal,
                          int boardCardsRemaining, int rackedCardsRemaining);
    static void LogOutOfLives();
};

} // namespace Velmora::Game
