/*
 * Holds what the property drawers share: number parsing and formatting, the row layout, and the
 * binding to one field of one card. ValidateField reads the field, lets the derived ValidateData
 * show it, and only then stores the binding. Refresh shows the bound value again, and Apply writes
 * a new one between two notifications. BuildRow must run before controls are added, and
 * ValidateField must succeed before Apply.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorViewPropertyDrawer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Code/Data/Card/CardModel.h"
#include "Code/LevelEditor/Views/LevelEditorViewKit.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::LevelEditor {

namespace {
// Strips only spaces and tabs; text made up of nothing else becomes empty, which both parsers
// reject.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}
} // namespace

bool ParseInspectorInt(const std::string& text, int& value) {
    const std::string t = Trim(text);
    if (t.empty()) return false;
    // std::from_chars does not accept a leading plus sign, so it is stepped over.
    const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
    int parsed = 0;
    auto [end, error] = std::from_chars(begin, t.data() + t.size(), parsed);
    // The whole text must be consumed: "12x" and "12.5" stop early and fail, as does a number
    // outside the int range. On failure value is left untouched.
    if (error != std::errc() || end != t.data() + t.size()) return false;
    value = parsed;
    return true;
}

bool ParseInspectorFloat(const std::string& text, float& value) {
    const std::string t = Trim(text);
    if (t.empty()) return false;
    const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
    float parsed = 0;
    auto [end, error] = std::from_chars(begin, t.data() + t.size(), parsed);
    // std::from_chars also reads "inf" and "nan", which isfinite turns away. A form such as "1e3"
    // passes as 1000.
    if (error != std::errc() || end != t.data() + t.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

std::string FormatInspectorFloat(float value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f shows as "0.1". It adds no terminating null, hence the string is built up to end.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

// Splits the row at 28 percent of its width, with the field name on the left and the controls on
// the right.
void LevelEditorCardInspectorViewPropertyDrawer::BuildRow(Engine::UI::RectTransform& row) {
    auto* name = EditorKit::Box("FieldName", &row, {0, 0}, {0.28f, 1}, {0, 0.5f}, {18, 0}, {-18, 0});
    m_FieldNameLabel.Reset(EditorKit::Text(name, "", 19, EditorKit::TEXT_DIM));
    m_ControlArea.Reset(EditorKit::Box("Controls", &row, {0.28f, 0}, {1, 1}, {0.5f, 0.5f}, {-8, 0}, {-16, -12}));
}

bool LevelEditorCardInspectorViewPropertyDrawer::ValidateField(std::shared_ptr<Data::Card::CardModel> source,
                                                               const CardFieldInfo& field) {
    if (!source) return false;
    CardFieldValue value;
    try {
        // A getter that throws a standard exception means the field cannot be shown for this card,
        // and is reported as false.
        value = field.GetValue(*source);
    } catch (const std::exception&) {
        return false;
    }
    if (!ValidateData(value)) return false;
    // The binding changes only after the value was read and accepted, so a failed call keeps the
    // previous field and source.
    m_DataField = field;
    m_DataSource = std::move(source);
    if (auto* label = m_FieldNameLabel.Get()) label->SetText(field.Name);
    Owner().SetName("PropertyDrawer<" + CardModelFieldInfo::TypeName(field.Type) + ">(" + field.Name + ")");
    return true;
}

// Does nothing before a field is bound. Unlike in ValidateField, an exception from GetValue passes
// on to the caller.
void LevelEditorCardInspectorViewPropertyDrawer::Refresh() {
    if (!m_DataField || !m_DataSource) return;
    ValidateData(m_DataField->GetValue(*m_DataSource));
}

void LevelEditorCardInspectorViewPropertyDrawer::Apply(const CardFieldValue& data) {
    if (!m_DataField) throw std::runtime_error("no FieldInfo reference has been assigned");
    if (!m_DataSource) throw std::runtime_error("no CardModel reference has been assigned");
    // All checks come before the first notification, so a refused value raises neither of them and
    // leaves the card unchanged.
    if (CardModelFieldInfo::TypeOf(data) != m_DataField->Type)
        throw std::runtime_error("data type (" + CardModelFieldInfo::TypeName(CardModelFieldInfo::TypeOf(data)) +
                                 " doesn't match field type (" + CardModelFieldInfo::TypeName(m_DataField->Type) + ")");
    // Called while the card still holds the old value; OnPropertyChanged follows once the new one
    // is written, and is not reached if SetValue throws.
    OnBeforePropertyChanged(*this);
    m_DataField->SetValue(*m_DataSource, data);
    OnPropertyChanged(*this);
}

} // namespace Velmora::LevelEditor
