#pragma once
#include "Code/Game/Card/Kinds/ICardType.h"
#include "Code/Data/Card/SuitColor.h"

namespace Velmora::Game {

// A card with a suit colour.
class IColorCard : public virtual ICardType {
public:
    virtual ~IColorCard() = default;
    virtual Data::Card::SuitColor Color() const = 0;
};

} // namespace Velmora::Game
