#pragma once
#include <string>

#include "Code/Data/Card/CardSuit.h"
#include "Code/Data/Card/SuitColor.h"

namespace Velmora::Data::Card {

class CardSuitExtensions {
public:
    // Clubs and Spades are Black, Diamonds and Hearts Red. Suit None throws std::logic_error
    // "can't return color for CardSuit.None .. "; a value outside the enumeration throws
    // "failed to return SuitColor for {value}". Never returns SuitColor::None.
    static SuitColor Color(CardSuit suit);

    // Enumeration names ("Clubs", ...); a value outside the enumeration gives its number.
    static std::string Name(CardSuit suit);
    static std::string Name(SuitColor color);
};

} // namespace Velmora::Data::Card
