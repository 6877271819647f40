#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorViewPropertyDrawer.h"

namespace Velmora::Engine::UI {
class InputField;
}

namespace Velmora::LevelEditor {

// A int field as one text field; the text is applied when editing ends, and only when it reads as a number.
class LevelEditorCardInspectorIntPropertyDrawer : public LevelEditorCardInspectorViewPropertyDrawer {
public:
    static LevelEditorCardInspectorIntPropertyDrawer* Build(Engine::UI::RectTransform& parent);
    CardFieldType PropertyType() const override { return CardFieldType::Int; }
    bool ValidateData(const CardFieldValue& data) override;
    Engine::UI::InputField* InputValue() const { return m_InputValue.Get(); }

private:
    void OnEndEdit(const std::string& text);
    Engine::Handle<Engine::UI::InputField> m_InputValue;
};

} // namespace Velmora::LevelEditor
