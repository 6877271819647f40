/*
 * Steps through ranks and suits in a circle and measures how far apart two ranks are. The face
 * overloads step or compare the rank through the rank overloads, and IsNeighbour builds on the
 * distance. Results depend only on the arguments.
 */
#include "Code/Data/Card/CardFaceUtility.h"

#include <cstdlib>

namespace Velmora::Data::Card {

// Only the rank moves; the suit stays, even when King wraps to Ace.
CardFace CardFaceUtility::Next(CardFace face) { return CardFace{face.Suit, Next(face.Rank)}; }
CardFace CardFaceUtility::Previous(CardFace face) { return CardFace{face.Suit, Previous(face.Rank)}; }

CardRank CardFaceUtility::Next(CardRank rank) {
    const int next = static_cast<int>(rank) + 1;
    return next > 13 ? CardRank::Ace : static_cast<CardRank>(next);
}

CardRank CardFaceUtility::Previous(CardRank rank) {
    const int previous = static_cast<int>(rank) - 1;
    return previous < 1 ? CardRank::King : static_cast<CardRank>(previous);
}

// Spades, 4, wraps to Clubs. None, 0, also steps to Clubs, as 0 + 1 is 1.
CardSuit CardFaceUtility::Next(CardSuit suit) {
    const int value = static_cast<int>(suit);
    return value >= 4 ? CardSuit::Clubs : static_cast<CardSuit>(value + 1);
}

CardSuit CardFaceUtility::Previous(CardSuit suit) {
    const int value = static_cast<int>(suit);
    return value <= 1 ? CardSuit::Spades : static_cast<CardSuit>(value - 1);
}

int CardFaceUtility::FetchRankDiffernece(CardRank a, CardRank b) {
    // Plain subtraction would give 13 - 1 = 12 for this pair, so it is handled first.
    if ((a == CardRank::King && b == CardRank::Ace) || (a == CardRank::Ace && b == CardRank::King)) return 1;
    return std::abs(static_cast<int>(a) - static_cast<int>(b));
}

int CardFaceUtility::FetchRankDiffernece(CardFace a, CardFace b) { return FetchRankDiffernece(a.Rank, b.Rank); }

// Equal ranks have distance 0 and are not neighbours.
bool CardFaceUtility::IsNeighbour(CardFace source, CardFace target) {
    return FetchRankDiffernece(source, target) == 1;
}

} // namespace Velmora::Data::Card
