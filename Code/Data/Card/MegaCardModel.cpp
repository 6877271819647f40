/*
 * Clones, saves, reads and describes a card record with two faces. Writing and reading share the
 * same four JSON keys, so a key changed on one side must change on the other.
 */
#include "Code/Data/Card/MegaCardModel.h"

#include "Code/Data/Card/CardModelFields.h"
#include "Code/Data/Card/CardSuitExtensions.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> MegaCardModel::Clone() const {
    auto copy = std::make_unique<MegaCardModel>();
    CopyPlacementAndBehavioursTo(*copy);
    // The base helper knows nothing of the fields declared in this class, so a field added here
    // needs its own line or clones lose it.
    copy->m_RankA = m_RankA;
    copy->m_SuitA = m_SuitA;
    copy->m_RankB = m_RankB;
    copy->m_SuitB = m_SuitB;
    return copy;
}

void MegaCardModel::WriteOwnFields(nlohmann::ordered_json& out) const {
    // Enums are stored as integers, so renumbering an enumerator changes what saved records mean.
    out["m_RankA"] = static_cast<int>(m_RankA);
    out["m_SuitA"] = static_cast<int>(m_SuitA);
    out["m_RankB"] = static_cast<int>(m_RankB);
    out["m_SuitB"] = static_cast<int>(m_SuitB);
}

void MegaCardModel::ReadOwnFields(const nlohmann::json& in) {
    CardModelFields::ReadRank(in, "m_RankA", m_RankA);
    CardModelFields::ReadSuit(in, "m_SuitA", m_SuitA);
    CardModelFields::ReadRank(in, "m_RankB", m_RankB);
    CardModelFields::ReadSuit(in, "m_SuitB", m_SuitB);
}

std::string MegaCardModel::OwnFieldsText() const {
    return CardFace::RankName(m_RankA) + " of " + CardSuitExtensions::Name(m_SuitA) + ", " +
           CardFace::RankName(m_RankB) + " of " + CardSuitExtensions::Name(m_SuitB);
}

} // namespace Velmora::Data::Card
