#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "Code/Data/Card/CardRank.h"
#include "Code/Data/Card/CardSuit.h"
#include "Code/Data/Card/SuitColor.h"

namespace Velmora::Data::Card {

// A suit and a rank. Equality and hashing cover both fields, so faces serve as set members.
struct CardFace {
    CardSuit Suit = CardSuit::Hearts;
    CardRank Rank = CardRank::Ace;

    // Uniform integer in [min, max), the engine generator's mapping.
    using RangeFunction = std::function<int(int min, int max)>;

    // The Ace of Hearts: the face of cards made in code whose face is chosen later.
    static const CardFace Default;
    // "A", "2", ..., "10", "J", "Q", "K" for Ace to King.
    static const std::array<const char*, 13> RankStringLookup;

    static constexpr CardFace From(CardSuit suit, CardRank rank) { return CardFace{suit, rank}; }
    // Suit drawn first from 1..4, then rank from 1..13; never suit None.
    static CardFace Random(const RangeFunction& range);

    static CardFace Next(CardFace face);
    static CardFace Previous(CardFace face);
    static CardRank Next(CardRank rank);
    static CardRank Previous(CardRank rank);
    // Text of RankStringLookup; a value outside Ace..King gives its number.
    static std::string RankToString(CardRank rank);
    static std::string RankName(CardRank rank);

    // Colour of the suit; throws for suit None like CardSuitExtensions::Color.
    SuitColor Color() const;
    // "CardModel(Hearts, Ace)".
    std::string ToString() const;

    constexpr bool operator==(const CardFace&) const = default;
};

struct CardFaceHash {
    std::size_t operator()(const CardFace& face) const noexcept {
        return static_cast<std::size_t>(static_cast<int>(face.Suit)) * 31u + static_cast<std::size_t>(static_cast<int>(face.Rank));
    }
};

} // namespace Velmora::Data::Card

template <>
struct std::hash<Velmora::Data::Card::CardFace> : Velmora::Data::Card::CardFaceHash {};
