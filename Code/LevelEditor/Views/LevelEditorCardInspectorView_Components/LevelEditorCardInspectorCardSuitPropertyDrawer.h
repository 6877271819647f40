#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorChoicePropertyDrawer.h"

namespace Velmora::LevelEditor {

// Instantiated once, in the drawer's source.
extern template class LevelEditorCardInspectorChoicePropertyDrawer<Data::Card::CardSuit, CardFieldType::CardSuit>;

// A CardSuit as a row of buttons, the current one painted in the selected colour.
class LevelEditorCardInspectorCardSuitPropertyDrawer
    : public LevelEditorCardInspectorChoicePropertyDrawer<Data::Card::CardSuit, CardFieldType::CardSuit> {
public:
    static LevelEditorCardInspectorCardSuitPropertyDrawer* Build(Engine::UI::RectTransform& parent);
};

} // namespace Velmora::LevelEditor
