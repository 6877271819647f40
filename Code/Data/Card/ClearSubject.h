#pragma once
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardKind.h"

namespace Velmora::Data::Card {

// What the clear rules read of one card: its kind and its current values. A card entity builds one
// from its shown state (a revealed random face, a shifted rank), a record from its saved fields.
// FaceA is the face of rank and rank-shift cards and face A of a mega card; Suit is the suit card's
// suit; Color the colour card's colour. Fields a kind does not use are ignored.
struct ClearSubject {
    CardKind Kind = CardKind::WildCard;
    CardFace FaceA = CardFace::Default;
    CardFace FaceB = CardFace::Default;
    CardSuit Suit = CardSuit::None;
    SuitColor Color = SuitColor::None;

    static ClearSubject Rank(CardFace face) { return {CardKind::RankCard, face, face, face.Suit, SuitColor::None}; }
    static ClearSubject RankShift(CardFace face) {
        return {CardKind::RankShiftRankCard, face, face, face.Suit, SuitColor::None};
    }
    static ClearSubject Mega(CardFace a, CardFace b) { return {CardKind::MegaCard, a, b, CardSuit::None, SuitColor::None}; }
    static ClearSubject OfSuit(CardSuit suit) {
        return {CardKind::SuitCard, CardFace::Default, CardFace::Default, suit, SuitColor::None};
    }
    static ClearSubject OfColor(SuitColor color) {
        return {CardKind::ColorCard, CardFace::Default, CardFace::Default, CardSuit::None, color};
    }
    // Kinds without values of their own (wild, extra, key, lock, tornado, windmill).
    static ClearSubject Plain(CardKind kind) { return {kind, CardFace::Default, CardFace::Default, CardSuit::None, SuitColor::None}; }
};

} // namespace Velmora::Data::Card
