/*
 * Decides whether this card may be cleared onto a given top card. Every overload passes its top to
 * Answer, which turns both cards into clear subjects and leaves the decision to ClearRules.
 */
#include "Code/Game/Card/Kinds/ClearableCandidate.h"

#include "Code/Game/Card/Kinds/ColorCard.h"
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/RankShiftRankCard.h"
#include "Code/Game/Card/Kinds/SuitCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Data/Card/ClearRules.h"

namespace Velmora::Game {

bool ClearableCandidate::Answer(const CardEntity& top) const {
    // The cast reaches the card that this interface is part of; an object that is no CardEntity
    // answers no.
    const auto* self = dynamic_cast<const CardEntity*>(this);
    if (!self) return false;
    // The top goes first and the candidate second; any verdict other than Accepted is a no.
    return ClearRules::Decide(top.ToClearSubject(), self->ToClearSubject()) == ClearRules::Verdict::Accepted;
}

bool ClearableCandidate::Clearable(const RankCard& top) { return Answer(top); }
bool ClearableCandidate::Clearable(const RankShiftRankCard& top) { return Answer(top); }
bool ClearableCandidate::Clearable(const MegaCard& top) { return Answer(top); }
bool ClearableCandidate::Clearable(const SuitCard& top) { return Answer(top); }
bool ClearableCandidate::Clearable(const ColorCard& top) { return Answer(top); }
bool ClearableCandidate::Clearable(const WildCard& top) { return Answer(top); }

} // namespace Velmora::Game
