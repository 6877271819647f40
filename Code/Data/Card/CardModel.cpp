/*
 * Holds the part of a card record that is shared by the kinds: placement, health, behaviours and
 * their saved form. WriteFields and ReadFields handle the base fields themselves and then call the
 * virtual own-field hooks, so a kind overrides only the hooks. ToString follows the same pattern
 * through OwnFieldsText. The copy helpers at the end serve the Clone() of the derived classes.
 */
#include "Code/Data/Card/CardModel.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "Code/Data/Card/CardModelFields.h"
#include "Code/Data/Card/CardModelFormatError.h"

namespace Velmora::Data::Card {

bool CardModel::HasBehaviour(CardBehaviourType type) const {
    return std::find(m_Behaviours.begin(), m_Behaviours.end(), type) != m_Behaviours.end();
}

ClearSubject CardModel::ToClearSubject() const { return ClearSubject::Plain(Kind()); }

std::string CardModel::ToString() const {
    char placement[96];
    // snprintf limits the text to the buffer, so very large coordinates are cut short in the dump
    // instead of overrunning it.
    std::snprintf(placement, sizeof placement, " at (%.3f, %.3f) angle %.2f", m_Position.x, m_Position.y, m_Angle);
    std::string text = std::string(TypeName()) + "(" + OwnFieldsText() + ")" + placement + " [";
    for (std::size_t i = 0; i < m_Behaviours.size(); ++i) {
        if (i) text += ",";
        text += std::to_string(static_cast<int>(m_Behaviours[i]));
    }
    return text + "]";
}

void CardModel::WriteFields(nlohmann::ordered_json& out) const {
    out["m_Position"] = {{"x", m_Position.x}, {"y", m_Position.y}};
    out["m_Angle"] = m_Angle;
    out["m_Health"] = m_Health;
    auto behaviours = nlohmann::ordered_json::array();
    for (auto b : m_Behaviours) behaviours.push_back(static_cast<int>(b));
    out["m_Behaviours"] = std::move(behaviours);
    // Comes last because ordered_json keeps insertion order, which places the kind's own fields
    // after the base fields.
    WriteOwnFields(out);
}

void CardModel::ReadFields(const nlohmann::json& in) {
    if (!in.is_object()) throw CardModelFormatError("card record is not an object");
    CardModelFields::ReadVector2(in, "m_Position", m_Position);
    CardModelFields::ReadFloat(in, "m_Angle", m_Angle);
    CardModelFields::ReadInt(in, "m_Index", m_Index);
    CardModelFields::ReadInt(in, "m_Health", m_Health);
    if (auto it = in.find("m_Behaviours"); it != in.end()) {
        if (!it->is_array()) throw CardModelFormatError("m_Behaviours is not an array");
        // Collected in a local list first, so a bad entry throws before m_Behaviours is touched.
        // Fields read earlier in this call keep their new values.
        std::vector<CardBehaviourType> behaviours;
        for (const auto& entry : *it) {
            // Values without an entry (3, 4, anything else) are kept: they create no behaviour.
            if (!entry.is_number_integer()) throw CardModelFormatError("m_Behaviours entry is not an integer");
            // Read as 64 bits so that the range test sees the number before narrowing: 3000000000
            // is refused instead of turning into a negative behaviour.
            const auto value = entry.get<long long>();
            if (value < INT32_MIN || value > INT32_MAX)
                throw CardModelFormatError("m_Behaviours entry does not fit a 32-bit integer");
            behaviours.push_back(static_cast<CardBehaviourType>(value));
        }
        // Replaces the old list instead of adding to it; an empty array therefore clears the
        // behaviours, while an absent field leaves them.
        m_Behaviours = std::move(behaviours);
    }
    ReadOwnFields(in);
}

// Empty defaults for kinds without own fields; such a kind prints as its type name followed by
// "()".
void CardModel::WriteOwnFields(nlohmann::ordered_json&) const {}
void CardModel::ReadOwnFields(const nlohmann::json&) {}
std::string CardModel::OwnFieldsText() const { return {}; }

void CardModel::CopyPlacementTo(CardModel& copy) const {
    copy.m_Position = m_Position;
    copy.m_Angle = m_Angle;
}

void CardModel::CopyPlacementAndBehavioursTo(CardModel& copy) const {
    CopyPlacementTo(copy);
    copy.m_Behaviours = m_Behaviours;
}

} // namespace Velmora::Data::Card
