#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorChoicePropertyDrawer.h"

namespace Velmora::LevelEditor {

// Instantiated once, in the drawer's source.
extern template class LevelEditorCardInspectorChoicePropertyDrawer<Data::Card::SuitColor, CardFieldType::SuitColor>;

// A SuitColor as a row of buttons, the current one painted in the selected colour.
class LevelEditorCardInspectorCardColorPropertyDrawer
    : public LevelEditorCardInspectorChoicePropertyDrawer<Data::Card::SuitColor, CardFieldType::SuitColor> {
public:
    static LevelEditorCardInspectorCardColorPropertyDrawer* Build(Engine::UI::RectTransform& parent);
};

} // namespace Velmora::LevelEditor
