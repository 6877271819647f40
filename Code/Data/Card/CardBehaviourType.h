#pragma once
#include <cstdint>

namespace Velmora::Data::Card {

// Entries of a card record's behaviour list, stored as these numbers. There is no 3; any value other
// than 0, 1 or 2 is kept in the record but creates no behaviour.
enum class CardBehaviourType : std::int32_t { Random = 0, FaceUp = 1, TwoHitpoints = 2, None = 4 };

} // namespace Velmora::Data::Card
