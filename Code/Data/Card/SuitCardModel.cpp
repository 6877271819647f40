/*
 * Clones, saves, reads and describes a card record whose only own value is a suit. The suit is
 * stored as an integer under one key, which the writer and the reader must both spell alike.
 */
#include "Code/Data/Card/SuitCardModel.h"

#include "Code/Data/Card/CardModelFields.h"
#include "Code/Data/Card/CardSuitExtensions.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> SuitCardModel::Clone() const {
    auto copy = std::make_unique<SuitCardModel>();
    CopyPlacementAndBehavioursTo(*copy);
    // The base helper does not reach this field; without the line each clone would be Hearts.
    copy->m_Suit = m_Suit;
    return copy;
}

void SuitCardModel::WriteOwnFields(nlohmann::ordered_json& out) const { out["m_Suit"] = static_cast<int>(m_Suit); }

void SuitCardModel::ReadOwnFields(const nlohmann::json& in) { CardModelFields::ReadSuit(in, "m_Suit", m_Suit); }

std::string SuitCardModel::OwnFieldsText() const { return CardSuitExtensions::Name(m_Suit); }

} // namespace Velmora::Data::Card
