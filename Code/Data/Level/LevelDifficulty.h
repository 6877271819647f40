#pragma once
#include <cstdint>

namespace Velmora::Data {

// Stored in level records; the numbers never change.
enum class LevelDifficulty : std::int32_t { Normal = 0, Hard = 1, SuperHard = 2 };

} // namespace Velmora::Data
