#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorVector3PropertyDrawer.h"

#include "Code/LevelEditor/Views/LevelEditorViewKit.h"

namespace Velmora::LevelEditor {

namespace {
float& Axis(Engine::Vector3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
constexpr const char* AXES[] = {"X", "Y", "Z"};
} // namespace

LevelEditorCardInspectorVector3PropertyDrawer* LevelEditorCardInspectorVector3PropertyDrawer::Build(Engine::UI::RectTransform& parent) {
    auto* row = EditorKit::Box("PropertyDrawer<Vector3>", &parent, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, ROW_HEIGHT});
    auto* drawer = row->Owner().AddComponent<LevelEditorCardInspectorVector3PropertyDrawer>();
    drawer->BuildRow(*row);
    Engine::Handle<LevelEditorCardInspectorVector3PropertyDrawer> self(drawer);
    constexpr float share = 1.0f / 3;
    for (int i = 0; i < 3; ++i) {
        auto* cell = EditorKit::Box(AXES[i], drawer->ControlArea(), {share * i, 0}, {share * (i + 1), 1}, {0.5f, 0.5f}, {}, {-8, 0});
        EditorKit::Text(EditorKit::Box("Axis", cell, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {22, 0}), AXES[i], 18,
                        EditorKit::TEXT_DIM, Engine::UI::TextAnchor::MiddleCenter, true);
        auto* box = EditorKit::Box("Input", cell, {0, 0}, {1, 1}, {0, 0.5f}, {24, 0}, {-24, 0});
        auto* field = EditorKit::Field(box, "", 20, Engine::UI::InputField::ContentType::DecimalNumber);
        drawer->m_Inputs[i].Reset(field);
        field->onEndEdit.Add([self, i](const std::string& text) {
            if (auto* d = self.Get()) d->OnEndEdit(i, text);
        });
    }
    return drawer;
}

bool LevelEditorCardInspectorVector3PropertyDrawer::ValidateData(const CardFieldValue& data) {
    const auto* v = std::get_if<Engine::Vector3>(&data);
    if (!v) return false;
    m_Vector = *v;
    for (int i = 0; i < 3; ++i)
        // A field being typed into keeps its text until the edit ends.
        if (auto* field = m_Inputs[i].Get(); field && !field->IsFocused()) field->SetTextWithoutNotify(FormatInspectorFloat(Axis(m_Vector, i)));
    return true;
}

void LevelEditorCardInspectorVector3PropertyDrawer::OnEndEdit(int component, const std::string& text) {
    float value = 0;
    if (ParseInspectorFloat(text, value)) Axis(m_Vector, component) = value;
    else if (auto* field = m_Inputs[component].Get()) field->SetTextWithoutNotify(FormatInspectorFloat(Axis(m_Vector, component)));
    Apply(m_Vector);
}

} // namespace Velmora::LevelEditor
