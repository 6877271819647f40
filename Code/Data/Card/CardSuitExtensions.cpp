/*
 * Maps suits to their colour and gives printable names for suits and colours. Color throws when
 * there is no answer, because a rule cannot go on without one, whereas the Name overloads fall
 * back to the number so that dumps still work with odd values.
 */
#include "Code/Data/Card/CardSuitExtensions.h"

#include <stdexcept>

namespace Velmora::Data::Card {

SuitColor CardSuitExtensions::Color(CardSuit suit) {
    switch (suit) {
    case CardSuit::Clubs:
    case CardSuit::Spades: return SuitColor::Black;
    case CardSuit::Diamonds:
    case CardSuit::Hearts: return SuitColor::Red;
    case CardSuit::None: throw std::logic_error("can't return color for CardSuit.None .. ");
    }
    // Only numbers outside the enumeration get here; for example 7 ends the message with "7".
    throw std::logic_error("failed to return SuitColor for " + std::to_string(static_cast<int>(suit)));
}

std::string CardSuitExtensions::Name(CardSuit suit) {
    switch (suit) {
    case CardSuit::None: return "None";
    case CardSuit::Clubs: return "Clubs";
    case CardSuit::Diamonds: return "Diamonds";
    case CardSuit::Hearts: return "Hearts";
    case CardSuit::Spades: return "Spades";
    }
    return std::to_string(static_cast<int>(suit));
}

std::string CardSuitExtensions::Name(SuitColor color) {
    switch (color) {
    case SuitColor::None: return "None";
    case SuitColor::Red: return "Red";
    case SuitColor::Black: return "Black";
    }
    return std::to_string(static_cast<int>(color));
}

} // namespace Velmora::Data::Card
