/*
 * Creates random faces and turns faces into text, leaving rank steps to CardFaceUtility and suit
 * colours and names to CardSuitExtensions. Suits count from 1 to 4 and ranks from 1 to 13, which
 * is why the table lookups subtract one.
 */
#include "Code/Data/Card/CardFace.h"

#include "Code/Data/Card/CardFaceUtility.h"
#include "Code/Data/Card/CardSuitExtensions.h"

namespace Velmora::Data::Card {

const CardFace CardFace::Default{CardSuit::Hearts, CardRank::Ace};

const std::array<const char*, 13> CardFace::RankStringLookup{"A", "2", "3", "4", "5", "6", "7",
                                                             "8", "9", "10", "J", "Q", "K"};

CardFace CardFace::Random(const RangeFunction& range) {
    // The upper bound is exclusive, so 5 gives suits 1 to 4 and 14 below gives ranks 1 to 13.
    // Swapping the two draws would change the faces a seeded generator yields.
    const int suit = range(1, 5);
    const int rank = range(1, 14);
    return CardFace{static_cast<CardSuit>(suit), static_cast<CardRank>(rank)};
}

CardFace CardFace::Next(CardFace face) { return CardFaceUtility::Next(face); }
CardFace CardFace::Previous(CardFace face) { return CardFaceUtility::Previous(face); }
CardRank CardFace::Next(CardRank rank) { return CardFaceUtility::Next(rank); }
CardRank CardFace::Previous(CardRank rank) { return CardFaceUtility::Previous(rank); }

std::string CardFace::RankToString(CardRank rank) {
    const int value = static_cast<int>(rank);
    // Jack is 11 and reads index 10, "J". The range check keeps values such as 0 or 14 from
    // indexing outside the table.
    if (value >= 1 && value <= 13) return RankStringLookup[static_cast<std::size_t>(value - 1)];
    return std::to_string(value);
}

std::string CardFace::RankName(CardRank rank) {
    static const std::array<const char*, 13> names{"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                                   "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
    const int value = static_cast<int>(rank);
    if (value >= 1 && value <= 13) return names[static_cast<std::size_t>(value - 1)];
    return std::to_string(value);
}

SuitColor CardFace::Color() const { return CardSuitExtensions::Color(Suit); }

std::string CardFace::ToString() const {
    return "CardModel(" + CardSuitExtensions::Name(Suit) + ", " + RankName(Rank) + ")";
}

} // namespace Velmora::Data::Card
