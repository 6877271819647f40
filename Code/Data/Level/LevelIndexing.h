#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Code/Data/Level/LevelDatabase.h"

namespace Velmora::Data {

// The level provider's arithmetic, free of data sources: which level an index names in the main and
// the bonus database, and the once-per-process shuffled copy of the bonus database. The provider
// feeds it the saved main level index and its loaded databases.
class LevelIndexing {
public:
    static constexpr int MIN_LEVEL_INDEX = 0;

    using LevelList = LevelDatabase::LevelList;
    // Reorders the list in place; the provider passes the shuffle over the engine's generator.
    using ShuffleFunction = std::function<void(LevelList&)>;

    // MaxLevelIndex: the number of main levels (one past the last main index).
    static int MaxLevelIndex(const LevelDatabase& main) { return main.Count(); }
    // MaxBonusLevelIndex: the number of bonus levels minus 1.
    static int MaxBonusLevelIndex(const LevelDatabase& bonus) { return bonus.Count() - 1; }
    // Bonus mode: the main level index has reached MaxLevelIndex.
    static bool IsBonus(int mainLevelIndex, int maxLevelIndex) { return mainLevelIndex >= maxLevelIndex; }

    // Index into the main database: index < 0 or >= MaxLevelIndex gives the last level. -1 when empty.
    static int MainIndex(int index, int maxLevelIndex);
    // Index into the bonus database: index < 0 or >= MaxBonusLevelIndex gives the last level
    // (MaxBonusLevelIndex), so with 30 levels index 28 gives the 29th and 29 or more the 30th. -1 when empty.
    static int BonusIndex(int index, int maxBonusLevelIndex);

    // FetchMainLevelByIndex: the main level of MainIndex, without logging; null for an empty database.
    static std::shared_ptr<const LevelDataObject> FetchMainLevelByIndex(const LevelDatabase& main, int index);
    // FetchLevelByIndex: logs "FetchLevelByIndex: {index}", then the bonus level of BonusIndex in bonus
    // mode (bonus must then be given) or the main level of MainIndex otherwise. Null when the database
    // asked is empty or missing.
    static std::shared_ptr<const LevelDataObject> FetchLevelByIndex(const LevelDatabase& main, const LevelDatabase* bonus,
                                                                    bool isBonus, int index);

    // A new in-memory database holding every level of `source` in shuffled order.
    static std::shared_ptr<LevelDatabase> MakeShuffledBonus(const LevelDatabase& source, const ShuffleFunction& shuffle);
};

} // namespace Velmora::Data
