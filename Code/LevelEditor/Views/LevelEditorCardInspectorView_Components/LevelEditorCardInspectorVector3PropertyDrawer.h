#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorViewPropertyDrawer.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine::UI {
class InputField;
}

namespace Velmora::LevelEditor {

// A Vector3 field as one text field per component. Ending an edit of one component replaces that
// component when its text reads as a number and applies the vector either way.
class LevelEditorCardInspectorVector3PropertyDrawer : public LevelEditorCardInspectorViewPropertyDrawer {
public:
    static LevelEditorCardInspectorVector3PropertyDrawer* Build(Engine::UI::RectTransform& parent);
    CardFieldType PropertyType() const override { return CardFieldType::Vector3; }
    bool ValidateData(const CardFieldValue& data) override;
    // 0 is x, 1 is y, 2 is z.
    Engine::UI::InputField* Input(int component) const { return m_Inputs[component].Get(); }

private:
    void OnEndEdit(int component, const std::string& text);
    Engine::Handle<Engine::UI::InputField> m_Inputs[3];
    Engine::Vector3 m_Vector{};
};

} // namespace Velmora::LevelEditor
