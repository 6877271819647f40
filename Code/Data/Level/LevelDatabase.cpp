/*
 * Looks up levels by position and tolerates a bad index by logging it and returning the nearest
 * level, so null for a bad index means an empty database.
 */
#include "Code/Data/Level/LevelDatabase.h"

#include <algorithm>

#include "Engine/Log/Log.h"

namespace Velmora {

std::shared_ptr<const Data::LevelDataObject> LevelDatabase::FetchLevelByIndex(int index) const {
    const int count = Count();
    if (index >= 0 && index <= count - 1) return Levels[static_cast<std::size_t>(index)];
    Engine::Log::Error("index: " + std::to_string(index) + " out of range. Clamping index to (0, " +
                       std::to_string(count - 1) + ")");
    // Must come before the clamp, whose upper bound would be -1, below its lower bound.
    if (count == 0) return nullptr;
    // With 5 levels, index 7 gives level 4 and index -1 gives level 0.
    return Levels[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
}

void LevelDatabase::AddLevel(std::shared_ptr<const Data::LevelDataObject> level) { Levels.push_back(std::move(level)); }

} // namespace Velmora
