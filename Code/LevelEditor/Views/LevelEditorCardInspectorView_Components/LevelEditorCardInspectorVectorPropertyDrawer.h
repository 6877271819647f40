#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorViewPropertyDrawer.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class InputField;
}

namespace Velmora::LevelEditor {

// A vector field of N components as one text field per component. Ending an edit of one component replaces
// that component when its text reads as a number and applies the vector either way. The members are defined
// in LevelEditorCardInspectorVectorPropertyDrawerImpl.h, which each drawer's source includes.
template <class V, int N, CardFieldType Type>
class LevelEditorCardInspectorVectorPropertyDrawer : public LevelEditorCardInspectorViewPropertyDrawer {
public:
    CardFieldType PropertyType() const override { return Type; }
    bool ValidateData(const CardFieldValue& data) override;
    // 0 is x, 1 is y, 2 is z.
    Engine::UI::InputField* Input(int component) const { return m_Inputs[component].Get(); }

protected:
    // Builds the row named rowName under parent on a new Drawer component.
    template <class Drawer>
    static Drawer* BuildInputs(Engine::UI::RectTransform& parent, const char* rowName);

private:
    void OnEndEdit(int component, const std::string& text);
    Engine::Handle<Engine::UI::InputField> m_Inputs[N];
    V m_Vector{};
};

} // namespace Velmora::LevelEditor
