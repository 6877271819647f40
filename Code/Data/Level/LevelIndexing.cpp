/*
 * Turns a requested index into a level that exists, with the last level standing in for an index
 * out of range on either side. The index functions return -1 for an empty database, and the fetch
 * functions turn that into null before they touch the list.
 */
#include "Code/Data/Level/LevelIndexing.h"

#include "Engine/Log/Log.h"

namespace Velmora::Data {

// The limit is a count here, so the last index is one below it: with 30 levels, 29 stays 29, while
// 30 and -1 both give 29.
int LevelIndexing::MainIndex(int index, int maxLevelIndex) {
    if (maxLevelIndex <= 0) return -1;
    if (index < 0 || index >= maxLevelIndex) return maxLevelIndex - 1;
    return index;
}

// The limit is itself the last index here, so 0 means one level and only a negative value means
// empty.
int LevelIndexing::BonusIndex(int index, int maxBonusLevelIndex) {
    if (maxBonusLevelIndex < 0) return -1;
    if (index < 0 || index >= maxBonusLevelIndex) return maxBonusLevelIndex;
    return index;
}

std::shared_ptr<const LevelDataObject> LevelIndexing::FetchMainLevelByIndex(const LevelDatabase& main, int index) {
    const int i = MainIndex(index, MaxLevelIndex(main));
    return i < 0 ? nullptr : main.GetLevels()[static_cast<std::size_t>(i)];
}

std::shared_ptr<const LevelDataObject> LevelIndexing::FetchLevelByIndex(const LevelDatabase& main,
                                                                        const LevelDatabase* bonus, bool isBonus,
                                                                        int index) {
    Engine::Log::Info("FetchLevelByIndex: " + std::to_string(index));
    if (isBonus) {
        if (!bonus) return nullptr;
        const int i = BonusIndex(index, MaxBonusLevelIndex(*bonus));
        return i < 0 ? nullptr : bonus->GetLevels()[static_cast<std::size_t>(i)];
    }
    return FetchMainLevelByIndex(main, index);
}

std::shared_ptr<LevelDatabase> LevelIndexing::MakeShuffledBonus(const LevelDatabase& source,
                                                                const ShuffleFunction& shuffle) {
    // Shuffling works on a copied list, so the source keeps its order; the level objects
    // themselves are shared by both databases.
    LevelList levels = source.GetLevels();
    if (shuffle) shuffle(levels);
    auto copy = std::make_shared<LevelDatabase>(source.Name());
    for (auto& level : levels) copy->AddLevel(std::move(level));
    return copy;
}

} // namespace Velmora::Data
