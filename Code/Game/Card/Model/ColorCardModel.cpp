/*
 * Copies, saves, loads and describes the part of a card model that holds a colour.
 */
#include "Code/Game/Card/Model/ColorCardModel.h"

#include "Code/Game/Card/Model/CardModelFields.h"
#include "Code/Game/Card/Model/CardSuitExtensions.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> ColorCardModel::Clone() const {
    auto copy = std::make_unique<ColorCardModel>();
    CopyPlacementAndBehavioursTo(*copy);
    copy->m_Color = m_Color;
    return copy;
}

// The colour is saved as its enum number, so reordering the enum's values would change the meaning
// of saved data.
void ColorCardModel::WriteOwnFields(nlohmann::ordered_json& out) const { out["m_Color"] = static_cast<int>(m_Color); }

void ColorCardModel::ReadOwnFields(const nlohmann::json& in) { CardModelFields::ReadColor(in, "m_Color", m_Color); }

std::string ColorCardModel::OwnFieldsText() const { return Game::CardSuitExtensions::Name(m_Color); }

} // namespace Velmora::Data::Card
