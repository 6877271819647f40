#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorFloatPropertyDrawer.h"

#include "Code/LevelEditor/Views/LevelEditorViewKit.h"

namespace Velmora::LevelEditor {

LevelEditorCardInspectorFloatPropertyDrawer* LevelEditorCardInspectorFloatPropertyDrawer::Build(Engine::UI::RectTransform& parent) {
    auto* row = EditorKit::Box("PropertyDrawer<Float>", &parent, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, ROW_HEIGHT});
    auto* drawer = row->Owner().AddComponent<LevelEditorCardInspectorFloatPropertyDrawer>();
    drawer->BuildRow(*row);
    auto* field = EditorKit::Field(drawer->ControlArea(), "", 21, Engine::UI::InputField::ContentType::DecimalNumber);
    drawer->m_InputValue.Reset(field);
    Engine::Handle<LevelEditorCardInspectorFloatPropertyDrawer> self(drawer);
    field->onEndEdit.Add([self](const std::string& text) {
        if (auto* d = self.Get()) d->OnEndEdit(text);
    });
    return drawer;
}

bool LevelEditorCardInspectorFloatPropertyDrawer::ValidateData(const CardFieldValue& data) {
    const auto* v = std::get_if<float>(&data);
    if (!v) return false;
    // A field being typed into keeps its text until the edit ends.
    if (auto* field = m_InputValue.Get(); field && !field->IsFocused()) field->SetTextWithoutNotify(FormatInspectorFloat(*v));
    return true;
}

void LevelEditorCardInspectorFloatPropertyDrawer::OnEndEdit(const std::string& text) {
    float value{};
    if (!ParseInspectorFloat(text, value)) {
        // Text that is no number changes nothing; the field shows the record's value again.
        Refresh();
        return;
    }
    Apply(value);
}

} // namespace Velmora::LevelEditor
