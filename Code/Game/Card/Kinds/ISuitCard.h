#pragma once
#include "Code/Game/Card/Kinds/ICardType.h"
#include "Code/Data/Card/CardSuit.h"

namespace Velmora::Game {

// A card with a suit.
class ISuitCard : public virtual ICardType {
public:
    virtual ~ISuitCard() = default;
    virtual Data::Card::CardSuit Suit() const = 0;
};

} // namespace Velmora::Game
