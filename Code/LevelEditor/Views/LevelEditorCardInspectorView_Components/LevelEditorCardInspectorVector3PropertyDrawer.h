#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorVectorPropertyDrawer.h"
#include "Engine/Math/Vector.h"

namespace Velmora::LevelEditor {

// Instantiated once, in the drawer's source.
extern template class LevelEditorCardInspectorVectorPropertyDrawer<Engine::Vector3, 3, CardFieldType::Vector3>;

// A Vector3 field as one text field per component.
class LevelEditorCardInspectorVector3PropertyDrawer
    : public LevelEditorCardInspectorVectorPropertyDrawer<Engine::Vector3, 3, CardFieldType::Vector3> {
public:
    static LevelEditorCardInspectorVector3PropertyDrawer* Build(Engine::UI::RectTransform& parent);
};

} // namespace Velmora::LevelEditor
