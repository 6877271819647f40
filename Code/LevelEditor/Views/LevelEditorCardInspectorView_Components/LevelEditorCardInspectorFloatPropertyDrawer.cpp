/*
 * Binds the shared number drawer to float fields, with Build only naming the row and component
 * type.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorFloatPropertyDrawer.h"

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorNumberPropertyDrawerImpl.h"

namespace Velmora::LevelEditor {

// Matches the extern declaration in the header, so the members are compiled here and other sources
// link to them.
template class LevelEditorCardInspectorNumberPropertyDrawer<float, CardFieldType::Float>;

LevelEditorCardInspectorFloatPropertyDrawer* LevelEditorCardInspectorFloatPropertyDrawer::Build(Engine::UI::RectTransform& parent) {
    return BuildInput<LevelEditorCardInspectorFloatPropertyDrawer>(parent, "PropertyDrawer<Float>");
}

} // namespace Velmora::LevelEditor
