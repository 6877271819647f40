/*
 * Copies, saves, loads and prints the one own field of a colour card record, on top of the base
 * class's shared fields.
 */
#include "Code/Data/Card/ColorCardModel.h"

#include "Code/Data/Card/CardModelFields.h"
#include "Code/Data/Card/CardSuitExtensions.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> ColorCardModel::Clone() const {
    auto copy = std::make_unique<ColorCardModel>();
    CopyPlacementAndBehavioursTo(*copy);
    copy->m_Color = m_Color;
    return copy;
}

void ColorCardModel::WriteOwnFields(nlohmann::ordered_json& out) const { out["m_Color"] = static_cast<int>(m_Color); }

void ColorCardModel::ReadOwnFields(const nlohmann::json& in) { CardModelFields::ReadColor(in, "m_Color", m_Color); }

// Name does not throw, so an unexpected colour number still prints as digits.
std::string ColorCardModel::OwnFieldsText() const { return CardSuitExtensions::Name(m_Color); }

} // namespace Velmora::Data::Card
