#pragma once
#include <memory>

#include "Code/Data/Level/LevelDatabase.h"
#include "Code/Data/Level/LevelNumber.h"

namespace Velmora::Data {

// Hands out the level played next: main levels in authored order, then (once every main level is won)
// bonus levels in an order shuffled once per process. Databases load on first use and are kept.
class LevelProvider {
public:
    static constexpr int MinLevelIndex = 0;
    // The number of main levels (one past the last main index).
    static int MaxLevelIndex();
    // The number of bonus levels minus 1 (makes the bonus database when needed).
    static int MaxBonusLevelIndex();
    static bool IsBonus();

    static const LevelDatabase& LevelDatabaseMain();
    static const LevelDatabase& LevelDatabaseBonus();

    static std::shared_ptr<const LevelDataObject> FetchLevelByIndex(int index);
    static std::shared_ptr<const LevelDataObject> FetchMainLevelByIndex(int index);
    static std::shared_ptr<const LevelDataObject> FetchLevelByNumber(int number) { return FetchLevelByIndex(LevelNumber(number).Index()); }

    // Tests: forget the databases, or use these in place of the packaged ones (the bonus one is shuffled
    // on first need as usual).
    static void ResetForTests();
    static void SetDatabasesForTests(std::shared_ptr<LevelDatabase> main, std::shared_ptr<LevelDatabase> bonusSource);
};

} // namespace Velmora::Data
