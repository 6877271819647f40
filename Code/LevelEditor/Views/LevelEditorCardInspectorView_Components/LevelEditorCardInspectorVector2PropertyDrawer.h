#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorVectorPropertyDrawer.h"
#include "Engine/Math/Vector.h"

namespace Velmora::LevelEditor {

// Instantiated once, in the drawer's source.
extern template class LevelEditorCardInspectorVectorPropertyDrawer<Engine::Vector2, 2, CardFieldType::Vector2>;

// A Vector2 field as one text field per component.
class LevelEditorCardInspectorVector2PropertyDrawer
    : public LevelEditorCardInspectorVectorPropertyDrawer<Engine::Vector2, 2, CardFieldType::Vector2> {
public:
    static LevelEditorCardInspectorVector2PropertyDrawer* Build(Engine::UI::RectTransform& parent);
};

} // namespace Velmora::LevelEditor
