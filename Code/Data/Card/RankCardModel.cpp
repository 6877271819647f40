/*
 * Clones, saves, reads and describes a card record with one rank and one suit. Derived records
 * reuse these steps and add their own fields after them.
 */
#include "Code/Data/Card/RankCardModel.h"

#include "Code/Data/Card/CardModelFields.h"
#include "Code/Data/Card/CardSuitExtensions.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> RankCardModel::Clone() const {
    auto copy = std::make_unique<RankCardModel>();
    CopyPlacementAndBehavioursTo(*copy);
    CopyFaceTo(*copy);
    return copy;
}

// Kept apart from Clone() because a derived record must create its own type and so cannot reuse
// the object made there; RankShiftRankCardModel::Clone() calls this too.
void RankCardModel::CopyFaceTo(RankCardModel& copy) const {
    copy.m_Rank = m_Rank;
    copy.m_Suit = m_Suit;
}

void RankCardModel::WriteOwnFields(nlohmann::ordered_json& out) const {
    out["m_Rank"] = static_cast<int>(m_Rank);
    out["m_Suit"] = static_cast<int>(m_Suit);
}

void RankCardModel::ReadOwnFields(const nlohmann::json& in) {
    CardModelFields::ReadRank(in, "m_Rank", m_Rank);
    CardModelFields::ReadSuit(in, "m_Suit", m_Suit);
}

std::string RankCardModel::OwnFieldsText() const {
    return CardFace::RankName(m_Rank) + " of " + CardSuitExtensions::Name(m_Suit);
}

} // namespace Velmora::Data::Card
