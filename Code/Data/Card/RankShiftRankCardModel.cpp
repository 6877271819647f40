/*
 * Extends the rank card record with a shift direction. Saving, reading and describing each run the
 * base version first and then handle the one added field.
 */
#include "Code/Data/Card/RankShiftRankCardModel.h"

#include "Code/Data/Card/CardModelFields.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> RankShiftRankCardModel::Clone() const {
    // Must create the derived type: a plain RankCardModel would lose the direction and report
    // another Kind().
    auto copy = std::make_unique<RankShiftRankCardModel>();
    CopyPlacementAndBehavioursTo(*copy);
    CopyFaceTo(*copy);
    copy->m_ShiftDirection = m_ShiftDirection;
    return copy;
}

void RankShiftRankCardModel::WriteOwnFields(nlohmann::ordered_json& out) const {
    // An ordered_json keeps insertion order, so calling the base first puts the rank and suit
    // ahead of the direction.
    RankCardModel::WriteOwnFields(out);
    out["m_ShiftDirection"] = m_ShiftDirection;
}

void RankShiftRankCardModel::ReadOwnFields(const nlohmann::json& in) {
    RankCardModel::ReadOwnFields(in);
    CardModelFields::ReadInt(in, "m_ShiftDirection", m_ShiftDirection);
}

std::string RankShiftRankCardModel::OwnFieldsText() const {
    return RankCardModel::OwnFieldsText() + ", dir " + std::to_string(m_ShiftDirection);
}

} // namespace Velmora::Data::Card
