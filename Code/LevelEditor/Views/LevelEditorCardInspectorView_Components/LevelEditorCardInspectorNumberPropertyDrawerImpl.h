/*
 * Implements a one-line text field for an int or float. BuildInput creates the field and connects
 * the end of an edit to OnEndEdit, which parses the text and passes a valid number to Apply.
 * ValidateData goes the other way and formats the bound value into the field. The type T picks the
 * parser, the formatter and the field's content type at compile time.
 */
#pragma once
#include <string>
#include <type_traits>

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorNumberPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorViewKit.h"

namespace Velmora::LevelEditor {

template <class T, CardFieldType Type>
template <class Drawer>
Drawer* LevelEditorCardInspectorNumberPropertyDrawer<T, Type>::BuildInput(Engine::UI::RectTransform& parent, const char* rowName) {
    constexpr auto content = std::is_same_v<T, float> ? Engine::UI::InputField::ContentType::DecimalNumber
                                                      : Engine::UI::InputField::ContentType::IntegerNumber;
    auto* row = EditorKit::Box(rowName, &parent, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, ROW_HEIGHT});
    auto* drawer = row->Owner().template AddComponent<Drawer>();
    // Has to precede Field below, which is placed in the control area that BuildRow creates.
    drawer->BuildRow(*row);
    auto* field = EditorKit::Field(drawer->ControlArea(), "", 21, content);
    drawer->m_InputValue.Reset(field);
    Engine::Handle<LevelEditorCardInspectorNumberPropertyDrawer> self(drawer);
    field->onEndEdit.Add([self](const std::string& text) {
        if (auto* d = self.Get()) d->OnEndEdit(text);
    });
    return drawer;
}

// Returns true for matching data even when a focused field keeps its text, because the result
// tells whether the type fits, not whether the text was updated.
template <class T, CardFieldType Type>
bool LevelEditorCardInspectorNumberPropertyDrawer<T, Type>::ValidateData(const CardFieldValue& data) {
    const auto* v = std::get_if<T>(&data);
    if (!v) return false;
    // A field being typed into keeps its text until the edit ends.
    if (auto* field = m_InputValue.Get(); field && !field->IsFocused()) {
        if constexpr (std::is_same_v<T, float>) field->SetTextWithoutNotify(FormatInspectorFloat(*v));
        else field->SetTextWithoutNotify(std::to_string(*v));
    }
    return true;
}

template <class T, CardFieldType Type>
void LevelEditorCardInspectorNumberPropertyDrawer<T, Type>::OnEndEdit(const std::string& text) {
    T value{};
    bool parsed;
    // The choice must be made at compile time: each parser takes a reference to its own number
    // type, so the other branch would not compile for T.
    if constexpr (std::is_same_v<T, float>) parsed = ParseInspectorFloat(text, value);
    else parsed = ParseInspectorInt(text, value);
    if (!parsed) {
        // Text that is no number changes nothing; the field shows the record's value again.
        Refresh();
        return;
    }
    Apply(value);
}

} // namespace Velmora::LevelEditor
