#pragma once
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/ClearSubject.h"

namespace Velmora::Data::Card {

class CardModel;

// The clear rule: may a candidate card be cleared onto the top card of the cleared pile?
//
// Only rank, rank-shift, mega, suit, colour and wild cards can be the top. A wild top accepts every
// candidate; otherwise the candidate answers with its own rule for the top's kind, and extra, key,
// lock, tornado and windmill candidates have no rule except under a wild top. Rank rules use
// CardFaceUtility::FetchRankDiffernece (King and Ace are neighbours); colour rules use the colour of
// a suit, which throws for suit None, so records with suit None must not reach them.
//
// The per-kind helpers are the candidate's answers, by the candidate's kind and the top's.
class ClearRules {
public:
    enum class Verdict {
        Accepted,
        Refused,        // the candidate has a rule for this top and it says no
        NoRule,         // the candidate has no rule for the top's kind
        TopNotClearable // the top is not a kind that can lie on the cleared pile
    };

    static Verdict Decide(const ClearSubject& top, const ClearSubject& candidate);
    // Decide() == Accepted. NoRule logs "<color=yellow>{top kind} can't validate clear potential with
    // {candidate kind}</color>" at information level, as the card layer does with object names.
    static bool CanClear(const ClearSubject& top, const ClearSubject& candidate);
    static bool CanClear(const CardModel& top, const CardModel& candidate);

    // Kinds that may be the top of the cleared pile.
    static bool IsClearableTop(CardKind kind);
    // Whether a candidate kind has a rule for a top kind (wild tops accept all kinds).
    static bool HasRule(CardKind candidate, CardKind top);

    // Rank and rank-shift candidates (a face).
    static bool FaceOnFace(CardFace own, CardFace top);
    static bool FaceOnMega(CardFace own, CardFace topA, CardFace topB);
    static bool FaceOnSuit(CardFace own, CardSuit top);
    static bool FaceOnColor(CardFace own, SuitColor top);
    // Mega candidates.
    static bool MegaOnFace(CardFace a, CardFace b, CardFace top);
    static bool MegaOnMega(CardFace a, CardFace b, CardFace topA, CardFace topB);
    static bool MegaOnSuit(CardFace a, CardFace b, CardSuit top);
    static bool MegaOnColor(CardFace a, CardFace b, SuitColor top);
    // Suit candidates.
    static bool SuitOnFace(CardSuit own, CardFace top);
    static bool SuitOnMega(CardSuit own, CardFace topA, CardFace topB);
    static bool SuitOnSuit(CardSuit own, CardSuit top);
    static bool SuitOnColor(CardSuit own, SuitColor top);
    // Colour candidates.
    static bool ColorOnFace(SuitColor own, CardFace top);
    static bool ColorOnMega(SuitColor own, CardFace topA, CardFace topB);
    static bool ColorOnSuit(SuitColor own, CardSuit top);
    static bool ColorOnColor(SuitColor own, SuitColor top);
};

} // namespace Velmora::Data::Card
