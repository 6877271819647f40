#pragma once
#include <string>

namespace Velmora::Data::Card {

// The eleven card kinds, for rule tables and logs. Not stored: saved records carry their class name.
enum class CardKind {
    RankCard, RankShiftRankCard, MegaCard, SuitCard, ColorCard, WildCard,
    ExtraCard, KeyCard, LockCard, TornadoCard, WindmillCard
};

inline constexpr int CARD_KIND_COUNT = 11;

// The card class name of a kind ("RankCard", "RankShiftRankCard", ...).
std::string CardKindName(CardKind kind);

} // namespace Velmora::Data::Card
