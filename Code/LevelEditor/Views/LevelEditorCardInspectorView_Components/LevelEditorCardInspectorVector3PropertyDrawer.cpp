/*
 * Binds the shared vector drawer to Vector3 with three text fields, x, y and z.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorVector3PropertyDrawer.h"

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorVectorPropertyDrawerImpl.h"

namespace Velmora::LevelEditor {

// Emits the members declared extern in the header, and must repeat the same three template
// arguments to match that declaration.
template class LevelEditorCardInspectorVectorPropertyDrawer<Engine::Vector3, 3, CardFieldType::Vector3>;

LevelEditorCardInspectorVector3PropertyDrawer* LevelEditorCardInspectorVector3PropertyDrawer::Build(Engine::UI::RectTransform& parent) {
    return BuildInputs<LevelEditorCardInspectorVector3PropertyDrawer>(parent, "PropertyDrawer<Vector3>");
}

} // namespace Velmora::LevelEditor
