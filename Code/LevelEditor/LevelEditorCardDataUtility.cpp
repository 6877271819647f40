/*
 * Copies a record by a round trip through its serialized form and compares two records by the JSON
 * of their kind-specific fields. The comparison ignores the common fields listed by
 * LevelEditorCard, so a card that was only moved or turned does not count as changed.
 */
#include "Code/LevelEditor/LevelEditorCardDataUtility.h"

#include <nlohmann/json.hpp>

#include "Code/Data/Card/CardModelSerializer.h"
#include "Code/LevelEditor/LevelEditorCard.h"

namespace Velmora::LevelEditor {

namespace {
nlohmann::json OwnFields(const Data::Card::CardModel& model) {
    nlohmann::ordered_json all;
    model.WriteFields(all);
    nlohmann::json own = nlohmann::json::object();
    const auto& base = LevelEditorCard::BaseFieldNames();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (std::find(base.begin(), base.end(), it.key()) == base.end()) own[it.key()] = it.value();
    return own;
}
} // namespace

std::unique_ptr<Data::Card::CardModel> LevelEditorCardDataUtility::CloneModel(const Data::Card::CardModel& source) {
    auto copy = Data::Card::CardModelSerializer::Read(Data::Card::CardModelSerializer::Write(source));
    // The saved form leaves out the obsolete index; a copy keeps everything the record holds.
    if (copy) {
        nlohmann::json index{{"m_Index", source.OBSOLETE_INDEX()}};
        copy->ReadFields(index);
    }
    // Null when the serializer could not read the record back, so callers must check it.
    return copy;
}

bool LevelEditorCardDataUtility::ValidateChange(const Data::Card::CardModel* source, const Data::Card::CardModel* target) {
    if (!source || !target || typeid(*source) != typeid(*target)) return false;
    const nlohmann::json a = OwnFields(*source), b = OwnFields(*target);
    // Compares names and values, whatever order the fields were written in; a kind without fields
    // of its own reports no change.
    return !a.empty() && a != b;
}

} // namespace Velmora::LevelEditor
