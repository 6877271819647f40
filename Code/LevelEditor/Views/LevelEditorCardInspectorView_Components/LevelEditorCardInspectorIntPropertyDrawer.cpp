/*
 * Binds the shared number drawer to int fields, with Build only naming the row and component type.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorIntPropertyDrawer.h"

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorNumberPropertyDrawerImpl.h"

namespace Velmora::LevelEditor {

// The header suppresses implicit instantiation, so this line has to emit the members for other
// sources.
template class LevelEditorCardInspectorNumberPropertyDrawer<int, CardFieldType::Int>;

LevelEditorCardInspectorIntPropertyDrawer* LevelEditorCardInspectorIntPropertyDrawer::Build(Engine::UI::RectTransform& parent) {
    return BuildInput<LevelEditorCardInspectorIntPropertyDrawer>(parent, "PropertyDrawer<Int>");
}

} // namespace Velmora::LevelEditor
