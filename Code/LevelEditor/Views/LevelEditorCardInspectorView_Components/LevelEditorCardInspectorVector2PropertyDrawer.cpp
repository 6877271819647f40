/*
 * Binds the shared vector drawer to Vector2 with two text fields, x and y.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorVector2PropertyDrawer.h"

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorVectorPropertyDrawerImpl.h"

namespace Velmora::LevelEditor {

// Emits the members declared extern in the header. The component count 2 must agree with the
// vector type, as it sets the number of fields.
template class LevelEditorCardInspectorVectorPropertyDrawer<Engine::Vector2, 2, CardFieldType::Vector2>;

LevelEditorCardInspectorVector2PropertyDrawer* LevelEditorCardInspectorVector2PropertyDrawer::Build(Engine::UI::RectTransform& parent) {
    return BuildInputs<LevelEditorCardInspectorVector2PropertyDrawer>(parent, "PropertyDrawer<Vector2>");
}

} // namespace Velmora::LevelEditor
