#pragma once
#include "Code/Game/Card/Kinds/ISuitCard.h"
#include "Code/Data/Card/CardRank.h"

namespace Velmora::Game {

// A card with a rank (and a suit).
class IRankCard : public virtual ISuitCard {
public:
    virtual ~IRankCard() = default;
    virtual Data::Card::CardRank Rank() const = 0;
};

} // namespace Velmora::Game
