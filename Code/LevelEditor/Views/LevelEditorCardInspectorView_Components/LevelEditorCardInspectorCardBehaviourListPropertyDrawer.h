#pragma once
#include <vector>

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorViewPropertyDrawer.h"

namespace Velmora::Engine::UI {
class Toggle;
}

namespace Velmora::LevelEditor {

// The behaviour list as three toggles (Random, FaceUp, TwoHitpoint). Switching one applies the shown list
// with that behaviour added or taken out; entries the toggles do not show stay in the list.
class LevelEditorCardInspectorCardBehaviourListPropertyDrawer : public LevelEditorCardInspectorViewPropertyDrawer {
public:
    static LevelEditorCardInspectorCardBehaviourListPropertyDrawer* Build(Engine::UI::RectTransform& parent);
    CardFieldType PropertyType() const override { return CardFieldType::BehaviourList; }
    bool ValidateData(const CardFieldValue& data) override;
    Engine::UI::Toggle* ToggleFor(Data::Card::CardBehaviourType behaviour) const;

private:
    void OnToggle(Data::Card::CardBehaviourType behaviour, bool on);
    Engine::Handle<Engine::UI::Toggle> m_BehaviourToggleRandom;
    Engine::Handle<Engine::UI::Toggle> m_BehaviourToggleFaceUp;
    Engine::Handle<Engine::UI::Toggle> m_BehaviourToggleTwoHitpoint;
    std::vector<Data::Card::CardBehaviourType> m_Behaviours;
};

} // namespace Velmora::LevelEditor
