#pragma once
#include "Code/Data/Card/CardFace.h"

namespace Velmora::Game {

// A card whose face counts for the deal's advantage: the face it will show next. Named AdvantageFace so
// that a kind's own Face accessor keeps meaning the face it shows now.
class ICardAdvantageSource {
public:
    virtual ~ICardAdvantageSource() = default;
    virtual Data::Card::CardFace AdvantageFace() const = 0;
};

} // namespace Velmora::Game
