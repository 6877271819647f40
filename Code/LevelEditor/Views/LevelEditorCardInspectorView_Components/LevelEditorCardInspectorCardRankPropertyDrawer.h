#pragma once
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorViewPropertyDrawer.h"

namespace Velmora::Engine::UI {
class Dropdown;
}

namespace Velmora::LevelEditor {

// A rank as a dropdown of the thirteen rank names; option i is rank i + 1.
class LevelEditorCardInspectorCardRankPropertyDrawer : public LevelEditorCardInspectorViewPropertyDrawer {
public:
    static const std::vector<std::string>& RankNames();
    static LevelEditorCardInspectorCardRankPropertyDrawer* Build(Engine::UI::RectTransform& parent);
    CardFieldType PropertyType() const override { return CardFieldType::CardRank; }
    bool ValidateData(const CardFieldValue& data) override;
    Engine::UI::Dropdown* RankDropdown() const { return m_RankDropdown.Get(); }

private:
    Engine::Handle<Engine::UI::Dropdown> m_RankDropdown;
};

} // namespace Velmora::LevelEditor
