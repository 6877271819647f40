#pragma once
#include <cstdint>

namespace Velmora::Data::Card {

// Stored in level records: the numbers are part of the saved format and never change. There is no 0.
enum class CardRank : std::int32_t {
    Ace = 1, Two = 2, Three = 3, Four = 4, Five = 5, Six = 6, Seven = 7,
    Eight = 8, Nine = 9, Ten = 10, Jack = 11, Queen = 12, King = 13
};

} // namespace Velmora::Data::Card
