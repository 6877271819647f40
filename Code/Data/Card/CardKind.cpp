/*
 * Turns a CardKind into the fixed text used for it in messages, one case per enumerator.
 */
#include "Code/Data/Card/CardKind.h"

namespace Velmora::Data::Card {

std::string CardKindName(CardKind kind) {
    switch (kind) {
    case CardKind::RankCard: return "RankCard";
    case CardKind::RankShiftRankCard: return "RankShiftRankCard";
    case CardKind::MegaCard: return "MegaCard";
    case CardKind::SuitCard: return "SuitCard";
    case CardKind::ColorCard: return "ColorCard";
    case CardKind::WildCard: return "WildCard";
    case CardKind::ExtraCard: return "ExtraCard";
    case CardKind::KeyCard: return "KeyCard";
    case CardKind::LockCard: return "LockCard";
    case CardKind::TornadoCard: return "TornadoCard";
    case CardKind::WindmillCard: return "WindmillCard";
    }
    // Reached for a number cast to CardKind that matches no enumerator, such as 11, since the
    // enumerators run from 0 to 10.
    return "UnknownCard";
}

} // namespace Velmora::Data::Card
