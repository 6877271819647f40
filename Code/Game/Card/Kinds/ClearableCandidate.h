#pragma once
#include "Code/Game/Card/CardEntity.h"

namespace Velmora::Game {

class RankCard;
class RankShiftRankCard;
class MegaCard;
class SuitCard;
class ColorCard;
class WildCard;

// The candidate half of the clear rule for the kinds that may be cleared by rule (rank, rank-shift,
// mega, suit, colour and wild cards): one validator per kind that can lie on top of the cleared pile,
// each answering through ClearRules with both cards' shown values. Kinds without a rule (extra, key,
// lock, tornado, windmill) do not derive from it and are refused by every top but a wild one.
class ClearableCandidate : public CardEntity::IClearableValidator<RankCard>,
                           public CardEntity::IClearableValidator<RankShiftRankCard>,
                           public CardEntity::IClearableValidator<MegaCard>,
                           public CardEntity::IClearableValidator<SuitCard>,
                           public CardEntity::IClearableValidator<ColorCard>,
                           public CardEntity::IClearableValidator<WildCard> {
public:
    bool Clearable(const RankCard& top) override;
    bool Clearable(const RankShiftRankCard& top) override;
    bool Clearable(const MegaCard& top) override;
    bool Clearable(const SuitCard& top) override;
    bool Clearable(const ColorCard& top) override;
    bool Clearable(const WildCard& top) override;

private:
    bool Answer(const CardEntity& top) const;
};

} // namespace Velmora::Game
