#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorNumberPropertyDrawer.h"

namespace Velmora::LevelEditor {

// Instantiated once, in the drawer's source.
extern template class LevelEditorCardInspectorNumberPropertyDrawer<float, CardFieldType::Float>;

// A float field as one text field.
class LevelEditorCardInspectorFloatPropertyDrawer : public LevelEditorCardInspectorNumberPropertyDrawer<float, CardFieldType::Float> {
public:
    static LevelEditorCardInspectorFloatPropertyDrawer* Build(Engine::UI::RectTransform& parent);
};

} // namespace Velmora::LevelEditor
