#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorNumberPropertyDrawer.h"

namespace Velmora::LevelEditor {

// Instantiated once, in the drawer's source.
extern template class LevelEditorCardInspectorNumberPropertyDrawer<int, CardFieldType::Int>;

// A int field as one text field.
class LevelEditorCardInspectorIntPropertyDrawer : public LevelEditorCardInspectorNumberPropertyDrawer<int, CardFieldType::Int> {
public:
    static LevelEditorCardInspectorIntPropertyDrawer* Build(Engine::UI::RectTransform& parent);
};

} // namespace Velmora::LevelEditor
