/*
 * Copies, saves, loads and prints the deal count of an extra card record. Unlike rank or suit
 * fields, an out-of-range count is corrected with a warning instead of being rejected.
 */
#include "Code/Data/Card/ExtraCardModel.h"

#include "Code/Data/Card/CardModelFields.h"

#include <algorithm>
#include <string>

#include "Engine/Log/Log.h"

namespace Velmora::Data::Card {

std::unique_ptr<CardModel> ExtraCardModel::Clone() const {
    auto copy = std::make_unique<ExtraCardModel>();
    CopyPlacementAndBehavioursTo(*copy);
    copy->m_CardCound = m_CardCound;
    return copy;
}

void ExtraCardModel::WriteOwnFields(nlohmann::ordered_json& out) const { out["m_CardCound"] = m_CardCound; }

void ExtraCardModel::ReadOwnFields(const nlohmann::json& in) {
    // Wrong types still throw here. An integer is then clamped: 25 becomes 10, -2 becomes 0, and
    // an absent field keeps the current count if that is in range.
    CardModelFields::ReadInt(in, "m_CardCound", m_CardCound);
    // Every dealt card takes about a quarter second with input off: a level's count is kept in range.
    int capped = std::clamp(m_CardCound, 0, MAX_CARD_COUNT);
    if (capped != m_CardCound)
        Engine::Log::Warning("[Board] extra card count " + std::to_string(m_CardCound) + " out of range 0.." +
                             std::to_string(MAX_CARD_COUNT) + "; using " + std::to_string(capped));
    m_CardCound = capped;
}

std::string ExtraCardModel::OwnFieldsText() const { return "+" + std::to_string(m_CardCound); }

} // namespace Velmora::Data::Card
