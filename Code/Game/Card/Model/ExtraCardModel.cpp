/*
 * Copies, saves, loads and describes the part of a card model that holds a card count.
 */
#include "Code/Game/Card/Model/ExtraCardModel.h"

#include "Code/Game/Card/Model/CardModelFields.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> ExtraCardModel::Clone() const {
    auto copy = std::make_unique<ExtraCardModel>();
    CopyPlacementAndBehavioursTo(*copy);
    copy->m_CardCound = m_CardCound;
    return copy;
}

// The key's spelling must stay the same here and in ReadOwnFields, or saved counts are not found.
void ExtraCardModel::WriteOwnFields(nlohmann::ordered_json& out) const { out["m_CardCound"] = m_CardCound; }

void ExtraCardModel::ReadOwnFields(const nlohmann::json& in) { CardModelFields::ReadInt(in, "m_CardCound", m_CardCound); }

std::string ExtraCardModel::OwnFieldsText() const { return "+" + std::to_string(m_CardCound); }

} // namespace Velmora::Data::Card
