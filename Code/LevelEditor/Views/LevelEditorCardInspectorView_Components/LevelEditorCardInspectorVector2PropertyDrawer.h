#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorViewPropertyDrawer.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine::UI {
class InputField;
}

namespace Velmora::LevelEditor {

// A Vector2 field as one text field per component. Ending an edit of one component replaces that
// component when its text reads as a number and applies the vector either way.
class LevelEditorCardInspectorVector2PropertyDrawer : public LevelEditorCardInspectorViewPropertyDrawer {
public:
    static LevelEditorCardInspectorVector2PropertyDrawer* Build(Engine::UI::RectTransform& parent);
    CardFieldType PropertyType() const override { return CardFieldType::Vector2; }
    bool ValidateData(const CardFieldValue& data) override;
    // 0 is x, 1 is y.
    Engine::UI::InputField* Input(int component) const { return m_Inputs[component].Get(); }

private:
    void OnEndEdit(int component, const std::string& text);
    Engine::Handle<Engine::UI::InputField> m_Inputs[2];
    Engine::Vector2 m_Vector{};
};

} // namespace Velmora::LevelEditor
