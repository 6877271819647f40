#pragma once
#include <cstdint>

namespace Velmora::Data::Card {

// Stored in level records: the numbers are part of the saved format and never change.
enum class SuitColor : std::int32_t { None = 0, Red = 1, Black = 2 };

} // namespace Velmora::Data::Card
