#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorViewPropertyDrawer.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class InputField;
}

namespace Velmora::LevelEditor {

// A number field (int or float) as one text field; the text is applied when editing ends, and only when it
// reads as a number. The members are defined in LevelEditorCardInspectorNumberPropertyDrawerImpl.h, which each
// drawer's source includes.
template <class T, CardFieldType Type>
class LevelEditorCardInspectorNumberPropertyDrawer : public LevelEditorCardInspectorViewPropertyDrawer {
public:
    CardFieldType PropertyType() const override { return Type; }
    bool ValidateData(const CardFieldValue& data) override;
    Engine::UI::InputField* InputValue() const { return m_InputValue.Get(); }

protected:
    // Builds the row named rowName under parent on a new Drawer component.
    template <class Drawer>
    static Drawer* BuildInput(Engine::UI::RectTransform& parent, const char* rowName);

private:
    void OnEndEdit(const std::string& text);
    Engine::Handle<Engine::UI::InputField> m_InputValue;
};

} // namespace Velmora::LevelEditor
