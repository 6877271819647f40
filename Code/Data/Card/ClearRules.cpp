/*
 * Decides whether a candidate card may go onto the top card of the cleared pile. CanClear on
 * records turns both into ClearSubjects, and Decide then filters by kind, settles wild cards and
 * picks one helper by the pair of kinds. The helpers are pure comparisons of faces, suits and
 * colours, without state. Only the subject form of CanClear writes to the log, so Decide can be
 * called for a silent answer.
 */
#include "Code/Data/Card/ClearRules.h"

#include "Code/Data/Card/CardFaceUtility.h"
#include "Code/Data/Card/CardModel.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data::Card {

namespace {

bool IsFaceKind(CardKind kind) { return kind == CardKind::RankCard || kind == CardKind::RankShiftRankCard; }

// Throws for CardSuit::None, so the colour helpers need a real suit on the side they convert.
SuitColor ColorOf(CardSuit suit) { return CardSuitExtensions::Color(suit); }

} // namespace

bool ClearRules::FaceOnFace(CardFace own, CardFace top) { return CardFaceUtility::IsNeighbour(own, top); }
// A mega card offers two faces, and one matching face is enough.
bool ClearRules::FaceOnMega(CardFace own, CardFace topA, CardFace topB) {
    return CardFaceUtility::IsNeighbour(own, topA) || CardFaceUtility::IsNeighbour(own, topB);
}
// Needs the very same suit: a Hearts face goes onto a Hearts suit card but not onto a Diamonds
// one, though both are red.
bool ClearRules::FaceOnSuit(CardFace own, CardSuit top) { return top == own.Suit; }
bool ClearRules::FaceOnColor(CardFace own, SuitColor top) { return top == ColorOf(own.Suit); }

bool ClearRules::MegaOnFace(CardFace a, CardFace b, CardFace top) {
    return CardFaceUtility::IsNeighbour(a, top) || CardFaceUtility::IsNeighbour(b, top);
}
// Tries the four pairings of own and top faces, stopping at the first pair of neighbours.
bool ClearRules::MegaOnMega(CardFace a, CardFace b, CardFace topA, CardFace topB) {
    return MegaOnFace(a, b, topA) || MegaOnFace(a, b, topB);
}
bool ClearRules::MegaOnSuit(CardFace a, CardFace b, CardSuit top) { return a.Suit == top || b.Suit == top; }
bool ClearRules::MegaOnColor(CardFace a, CardFace b, SuitColor top) {
    // Short-circuits: when the first face already has the colour, the second suit is not
    // converted.
    return ColorOf(a.Suit) == top || ColorOf(b.Suit) == top;
}

bool ClearRules::SuitOnFace(CardSuit own, CardFace top) { return top.Suit == own; }
bool ClearRules::SuitOnMega(CardSuit own, CardFace topA, CardFace topB) { return topA.Suit == own || topB.Suit == own; }
bool ClearRules::SuitOnSuit(CardSuit own, CardSuit top) { return top == own; }
bool ClearRules::SuitOnColor(CardSuit own, SuitColor top) { return top == ColorOf(own); }

bool ClearRules::ColorOnFace(SuitColor own, CardFace top) { return ColorOf(top.Suit) == own; }
bool ClearRules::ColorOnMega(SuitColor own, CardFace topA, CardFace topB) {
    return ColorOf(topA.Suit) == own || ColorOf(topB.Suit) == own;
}
bool ClearRules::ColorOnSuit(SuitColor own, CardSuit top) { return ColorOf(top) == own; }
// Two colour cards match whatever their colours, so Red goes onto Black.
bool ClearRules::ColorOnColor(SuitColor, SuitColor) { return true; }

// Decide's final else branches rely on this list. A further kind added here would be treated as a
// colour card there unless it gets its own branch.
bool ClearRules::IsClearableTop(CardKind kind) {
    switch (kind) {
    case CardKind::RankCard:
    case CardKind::RankShiftRankCard:
    case CardKind::MegaCard:
    case CardKind::SuitCard:
    case CardKind::ColorCard:
    case CardKind::WildCard: return true;
    default: return false;
    }
}

bool ClearRules::HasRule(CardKind candidate, CardKind top) {
    if (!IsClearableTop(top)) return false;
    // Must precede the candidate test, as a wild top also takes kinds that cannot lie on the pile:
    // a key card has a rule under a wild top but none under a rank card.
    if (top == CardKind::WildCard) return true;
    // The kinds that can lie on the pile are exactly the kinds with a rule as candidates.
    return IsClearableTop(candidate);
}

// The order of the checks selects the verdict: an unsuitable top is reported before a missing
// rule, and a wild card on either side is accepted before values are compared.
ClearRules::Verdict ClearRules::Decide(const ClearSubject& top, const ClearSubject& c) {
    if (!IsClearableTop(top.Kind)) return Verdict::TopNotClearable;
    if (!HasRule(c.Kind, top.Kind)) return Verdict::NoRule;
    if (top.Kind == CardKind::WildCard || c.Kind == CardKind::WildCard) return Verdict::Accepted;

    bool accepted = false;
    // With wild tops already handled, the top is a face, mega, suit or colour card, so the last
    // else in each group means a colour top. Example: a mega candidate with Five of Hearts and
    // Nine of Clubs on a Clubs suit card reaches MegaOnSuit, where the second face matches, giving
    // Accepted.
    if (IsFaceKind(c.Kind)) {
        if (IsFaceKind(top.Kind)) accepted = FaceOnFace(c.FaceA, top.FaceA);
        else if (top.Kind == CardKind::MegaCard) accepted = FaceOnMega(c.FaceA, top.FaceA, top.FaceB);
        else if (top.Kind == CardKind::SuitCard) accepted = FaceOnSuit(c.FaceA, top.Suit);
        else accepted = FaceOnColor(c.FaceA, top.Color);
    } else if (c.Kind == CardKind::MegaCard) {
        if (IsFaceKind(top.Kind)) accepted = MegaOnFace(c.FaceA, c.FaceB, top.FaceA);
        else if (top.Kind == CardKind::MegaCard) accepted = MegaOnMega(c.FaceA, c.FaceB, top.FaceA, top.FaceB);
        else if (top.Kind == CardKind::SuitCard) accepted = MegaOnSuit(c.FaceA, c.FaceB, top.Suit);
        else accepted = MegaOnColor(c.FaceA, c.FaceB, top.Color);
    } else if (c.Kind == CardKind::SuitCard) {
        if (IsFaceKind(top.Kind)) accepted = SuitOnFace(c.Suit, top.FaceA);
        else if (top.Kind == CardKind::MegaCard) accepted = SuitOnMega(c.Suit, top.FaceA, top.FaceB);
        else if (top.Kind == CardKind::SuitCard) accepted = SuitOnSuit(c.Suit, top.Suit);
        else accepted = SuitOnColor(c.Suit, top.Color);
    } else { // colour candidate
        // HasRule has removed the kinds without rules and wild has returned, which leaves only a
        // colour candidate.
        if (IsFaceKind(top.Kind)) accepted = ColorOnFace(c.Color, top.FaceA);
        else if (top.Kind == CardKind::MegaCard) accepted = ColorOnMega(c.Color, top.FaceA, top.FaceB);
        else if (top.Kind == CardKind::SuitCard) accepted = ColorOnSuit(c.Color, top.Suit);
        else accepted = ColorOnColor(c.Color, top.Color);
    }
    return accepted ? Verdict::Accepted : Verdict::Refused;
}

bool ClearRules::CanClear(const ClearSubject& top, const ClearSubject& candidate) {
    const Verdict verdict = Decide(top, candidate);
    // Refused and TopNotClearable also give false, but without a log line.
    if (verdict == Verdict::NoRule)
        Engine::Log::Info("<color=yellow>" + CardKindName(top.Kind) + " can't validate clear potential with " +
                          CardKindName(candidate.Kind) + "</color>");
    return verdict == Verdict::Accepted;
}

bool ClearRules::CanClear(const CardModel& top, const CardModel& candidate) {
    // ToClearSubject is virtual, so each record supplies the values of its own kind.
    return CanClear(top.ToClearSubject(), candidate.ToClearSubject());
}

} // namespace Velmora::Data::Card
