#pragma once
#include <cstdint>

namespace Velmora::Data::Card {

// Stored in level records: the numbers are part of the saved format and never change.
enum class CardSuit : std::int32_t { None = 0, Clubs = 1, Diamonds = 2, Hearts = 3, Spades = 4 };

} // namespace Velmora::Data::Card
