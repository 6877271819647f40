/*
 * Implements a vector editor with one text field per component. BuildInputs creates the fields,
 * ValidateData copies the bound vector into m_Vector and shows it, and OnEndEdit changes a single
 * component of that copy before applying the whole vector. m_Vector is what carries the unedited
 * components from one step to the next.
 */
#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorVectorPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorViewKit.h"

namespace Velmora::LevelEditor {

namespace VectorDrawerDetail {
// Returns a reference, so the same helper reads and writes a component. The requires test drops
// v.z for types without that member; for those, every index other than 0 means y.
template <class V>
float& Axis(V& v, int i) {
    if constexpr (requires { v.z; }) return i == 0 ? v.x : i == 1 ? v.y : v.z;
    else return i == 0 ? v.x : v.y;
}
// Holds three names, so N may be at most 3.
inline constexpr const char* AXES[] = {"X", "Y", "Z"};
} // namespace VectorDrawerDetail

template <class V, int N, CardFieldType Type>
template <class Drawer>
Drawer* LevelEditorCardInspectorVectorPropertyDrawer<V, N, Type>::BuildInputs(Engine::UI::RectTransform& parent, const char* rowName) {
    using VectorDrawerDetail::AXES;
    auto* row = EditorKit::Box(rowName, &parent, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, ROW_HEIGHT});
    auto* drawer = row->Owner().template AddComponent<Drawer>();
    drawer->BuildRow(*row);
    Engine::Handle<LevelEditorCardInspectorVectorPropertyDrawer> self(drawer);
    // With N = 3 the middle cell spans 1/3 to 2/3 of the control area; with N = 2 each cell takes
    // half.
    constexpr float share = 1.0f / N;
    for (int i = 0; i < N; ++i) {
        auto* cell = EditorKit::Box(AXES[i], drawer->ControlArea(), {share * i, 0}, {share * (i + 1), 1}, {0.5f, 0.5f}, {}, {-8, 0});
        EditorKit::Text(EditorKit::Box("Axis", cell, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {22, 0}), AXES[i], 18,
                        EditorKit::TEXT_DIM, Engine::UI::TextAnchor::MiddleCenter, true);
        // Starts 24 in from the left and is 24 narrower, which leaves room for the axis label of
        // width 22.
        auto* box = EditorKit::Box("Input", cell, {0, 0}, {1, 1}, {0, 0.5f}, {24, 0}, {-24, 0});
        auto* field = EditorKit::Field(box, "", 20, Engine::UI::InputField::ContentType::DecimalNumber);
        drawer->m_Inputs[i].Reset(field);
        // Captures i by value, so each field reports its own component after the loop has ended.
        field->onEndEdit.Add([self, i](const std::string& text) {
            if (auto* d = self.Get()) d->OnEndEdit(i, text);
        });
    }
    return drawer;
}

template <class V, int N, CardFieldType Type>
bool LevelEditorCardInspectorVectorPropertyDrawer<V, N, Type>::ValidateData(const CardFieldValue& data) {
    const auto* v = std::get_if<V>(&data);
    if (!v) return false;
    // The copy is updated even while a field has focus, so a later edit combines with the newest
    // values of the other components. Axis also needs a non-const vector, which *v is not.
    m_Vector = *v;
    for (int i = 0; i < N; ++i)
        // A field being typed into keeps its text until the edit ends.
        if (auto* field = m_Inputs[i].Get(); field && !field->IsFocused())
            field->SetTextWithoutNotify(FormatInspectorFloat(VectorDrawerDetail::Axis(m_Vector, i)));
    return true;
}

template <class V, int N, CardFieldType Type>
void LevelEditorCardInspectorVectorPropertyDrawer<V, N, Type>::OnEndEdit(int component, const std::string& text) {
    float value = 0;
    // Starting from (1, 2, 3), entering "5" for component 1 applies (1, 5, 3). Entering "abc" puts
    // "2" back in the field and applies (1, 2, 3) unchanged.
    if (ParseInspectorFloat(text, value)) VectorDrawerDetail::Axis(m_Vector, component) = value;
    else if (auto* field = m_Inputs[component].Get())
        field->SetTextWithoutNotify(FormatInspectorFloat(VectorDrawerDetail::Axis(m_Vector, component)));
    Apply(m_Vector);
}

} // namespace Velmora::LevelEditor
