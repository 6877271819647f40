/*
 * Lists a card record's fields with their types and reads or writes a single one through the
 * record's JSON form. Fields and GetValue both have the record write itself out afresh, then work
 * on that copy; SetValue goes the other way and hands the record an object with one entry. A
 * CardFieldInfo holds only a name and a type, no pointer to a record, so the record is passed in
 * at each call. The only shared state is constant tables.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/CardModelFieldInfo.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Code/Data/Card/CardModel.h"

namespace Velmora::LevelEditor {

namespace {
// Types that the saved value alone cannot tell: a rank is saved as a whole number, so without its
// entry it would be shown as a plain Int. The names must match the saved keys exactly.
const std::map<std::string, CardFieldType>& KnownFields() {
    static const std::map<std::string, CardFieldType> fields{
        {"m_Position", CardFieldType::Vector2}, {"m_Angle", CardFieldType::Float},
        {"m_Index", CardFieldType::Int},        {"m_Health", CardFieldType::Int},
        {"m_Behaviours", CardFieldType::BehaviourList},
        {"m_Rank", CardFieldType::CardRank},    {"m_RankA", CardFieldType::CardRank},
        {"m_RankB", CardFieldType::CardRank},   {"m_Suit", CardFieldType::CardSuit},
        {"m_SuitA", CardFieldType::CardSuit},   {"m_SuitB", CardFieldType::CardSuit},
        {"m_Color", CardFieldType::SuitColor},  {"m_ShiftDirection", CardFieldType::Int},
        {"m_CardCound", CardFieldType::Int},
    };
    return fields;
}

// Kinds that add fields to an inherited kind: their own come first.
const std::map<std::string, std::vector<std::string>>& OwnFieldOrder() {
    static const std::map<std::string, std::vector<std::string>> order{
        {"RankShiftRankCardModel", {"m_ShiftDirection", "m_Rank", "m_Suit"}},
    };
    return order;
}

const std::vector<std::string> BASE_FIELDS{"m_Position", "m_Angle", "m_Index", "m_Health", "m_Behaviours"};

nlohmann::ordered_json SavedFields(const Data::Card::CardModel& model) {
    // The ordered kind of JSON keeps the order in which the record writes its fields. The plain
    // kind sorts by key, which would put m_Color before m_Rank.
    nlohmann::ordered_json all;
    model.WriteFields(all);
    // The index is read but never written: it is taken from the record itself.
    all["m_Index"] = model.OBSOLETE_INDEX();
    return all;
}
} // namespace

std::vector<CardFieldInfo> CardModelFieldInfo::Fields(const Data::Card::CardModel& model) {
    std::vector<CardFieldInfo> fields;
    const nlohmann::ordered_json all = SavedFields(model);
    std::vector<std::string> own;
    for (auto it = all.begin(); it != all.end(); ++it)
        if (std::find(BASE_FIELDS.begin(), BASE_FIELDS.end(), it.key()) == BASE_FIELDS.end()) own.push_back(it.key());
    // Moves the listed names to the front and keeps the rest in written order. If the record
    // writes m_Rank, m_Suit, m_ShiftDirection, the result is m_ShiftDirection, m_Rank, m_Suit.
    // Listed names the record did not write are skipped, and written names missing from the list
    // are still appended, so no field is lost.
    if (auto it = OwnFieldOrder().find(model.TypeName()); it != OwnFieldOrder().end()) {
        std::vector<std::string> ordered;
        for (const auto& name : it->second)
            if (std::find(own.begin(), own.end(), name) != own.end()) ordered.push_back(name);
        for (const auto& name : own)
            if (std::find(ordered.begin(), ordered.end(), name) == ordered.end()) ordered.push_back(name);
        own = std::move(ordered);
    }
    std::vector<std::string> names = BASE_FIELDS;
    names.insert(names.end(), own.begin(), own.end());
    for (const auto& name : names) {
        // Each base name is in KnownFields, so only names taken from the saved object get past
        // this branch. The const lookup below relies on that, as it needs a key that exists.
        if (auto known = KnownFields().find(name); known != KnownFields().end()) {
            fields.push_back({name, known->second});
            continue;
        }
        // A field this table does not know yet is shown by its saved value's type.
        const auto& value = all[name];
        // Whole numbers are tested first because is_number is true for them too, and 3 would
        // otherwise become a Float. Unknown fields that are not numbers are left out.
        if (value.is_number_integer()) fields.push_back({name, CardFieldType::Int});
        else if (value.is_number()) fields.push_back({name, CardFieldType::Float});
    }
    return fields;
}

CardFieldValue CardFieldInfo::GetValue(const Data::Card::CardModel& model) const {
    const nlohmann::ordered_json all = SavedFields(model);
    const auto it = all.find(Name);
    // A known base field is listed by Fields even when the record did not save it; reading such a
    // field ends here.
    if (it == all.end()) throw std::runtime_error("card record has no field " + Name);
    const auto& v = *it;
    switch (Type) {
    case CardFieldType::Vector2: return Engine::Vector2{v.at("x").get<float>(), v.at("y").get<float>()};
    // x and y must be present, or at() throws; a missing z reads as 0.
    case CardFieldType::Vector3: return Engine::Vector3{v.at("x").get<float>(), v.at("y").get<float>(), v.value("z", 0.0f)};
    case CardFieldType::Float: return v.get<float>();
    case CardFieldType::Int: return v.get<int>();
    case CardFieldType::CardRank: return static_cast<Data::Card::CardRank>(v.get<int>());
    case CardFieldType::CardSuit: return static_cast<Data::Card::CardSuit>(v.get<int>());
    case CardFieldType::SuitColor: return static_cast<Data::Card::SuitColor>(v.get<int>());
    case CardFieldType::BehaviourList: {
        std::vector<Data::Card::CardBehaviourType> list;
        for (const auto& entry : v) list.push_back(static_cast<Data::Card::CardBehaviourType>(entry.get<int>()));
        return list;
    }
    }
    // Each case above returns, so this is reached only when Type holds a value outside the enum.
    throw std::runtime_error("unknown field type of " + Name);
}

void CardFieldInfo::SetValue(Data::Card::CardModel& model, const CardFieldValue& value) const {
    // The match is exact: an int offered to a Float field is refused although both are numbers.
    // The check comes before anything is handed to the record, so a mismatch leaves it unchanged.
    if (CardModelFieldInfo::TypeOf(value) != Type)
        throw std::runtime_error("data type (" + CardModelFieldInfo::TypeName(CardModelFieldInfo::TypeOf(value)) +
                                 " doesn't match field type (" + CardModelFieldInfo::TypeName(Type) + ")");
    nlohmann::json in = nlohmann::json::object();
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time for each alternative of the variant. The last
            // one takes what remains, the three enums, and saves them as the whole numbers that
            // GetValue casts back.
            if constexpr (std::is_same_v<V, Engine::Vector2>) in[Name] = {{"x", v.x}, {"y", v.y}};
            else if constexpr (std::is_same_v<V, Engine::Vector3>) in[Name] = {{"x", v.x}, {"y", v.y}, {"z", v.z}};
            else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, int>) in[Name] = v;
            else if constexpr (std::is_same_v<V, std::vector<Data::Card::CardBehaviourType>>) {
                // Made as an array from the start, so an empty list is passed on as an empty array
                // and not as null.
                auto list = nlohmann::json::array();
                for (auto b : v) list.push_back(static_cast<int>(b));
                in[Name] = std::move(list);
            } else in[Name] = static_cast<int>(v);
        },
        value);
    // The record checks the value (ranks 1 to 13, finite numbers) before it takes it.
    model.ReadFields(in);
}

std::string CardModelFieldInfo::TypeName(CardFieldType type) {
    switch (type) {
    case CardFieldType::Vector2: return "Vector2";
    case CardFieldType::Vector3: return "Vector3";
    case CardFieldType::Float: return "Single";
    case CardFieldType::Int: return "Int32";
    case CardFieldType::CardRank: return "CardRank";
    case CardFieldType::CardSuit: return "CardSuit";
    case CardFieldType::SuitColor: return "SuitColor";
    case CardFieldType::BehaviourList: return "List<CardBehaviourType>";
    }
    return "?";
}

CardFieldType CardModelFieldInfo::TypeOf(const CardFieldValue& value) {
    // The order must follow the alternatives of CardFieldValue, because the variant's index picks
    // the entry: an int is alternative 3, and TYPES[3] is Int. A new alternative needs its entry
    // at the same place, or SetValue would compare against the wrong type.
    static constexpr CardFieldType TYPES[] = {CardFieldType::Vector2,  CardFieldType::Vector3,  CardFieldType::Float,
                                              CardFieldType::Int,      CardFieldType::CardRank, CardFieldType::CardSuit,
                                              CardFieldType::SuitColor, CardFieldType::BehaviourList};
    return TYPES[value.index()];
}

} // namespace Velmora::LevelEditor
