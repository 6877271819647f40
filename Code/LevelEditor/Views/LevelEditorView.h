#pragma once
#include <memory>
#include <string>

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class Button;
class Dropdown;
class Label;
class RectTransform;
class Slider;
}

namespace Velmora::LevelEditor {

class LevelEditorBoard;
class LevelEditorLevelSetupView;
class LevelEditorRack;
class LevelEditorViewCardCounterPanel;

struct EditorViewModel {
    Engine::Handle<LevelEditorBoard> Board;
    Engine::Handle<LevelEditorRack> Rack;
};

// The editor's main screen: the toolbar (clear, load, load selected, save, save as new, play, level
// settings, a new rank card on the board or in the rack), the open level's name and type, the card
// counts and the board preview slider, which shows the board only up to a given card. The buttons raise
// events that the editor application answers; the level type is written into the level at once.
class LevelEditorView : public UI::UIViewOf<EditorViewModel>,
                        public UI::UIView::IViewSpaceOverrideOf<LevelEditorLevelSetupView> {
public:
    using LevelEditorViewButtonEvent = Engine::Event<>;
    static constexpr float DOCK_HEIGHT = 470;

    LevelEditorViewButtonEvent OnWantsLoadLevel, OnWantsLoadSelectedLevel, OnWantsSaveLevel, OnWantsSaveNewLevel,
        OnWantsClearLevel, OnWantsPlayLevel, OnWantsSetupLevel;

    static LevelEditorView* BuildTemplate(Engine::SceneObject& root);
    static LevelEditorView* Open(LevelEditorBoard* board, LevelEditorRack* rack);
    static const std::vector<std::string>& LevelTypeNames();

    void UIEvent_OnLevelClearButtonPress();
    void UIEvent_OnLevelLoadButtonPress();
    void UIEvent_OnLevelLoadSelectionButtonPress();
    void UIEvent_OnLevelSaveButtonPress();
    void UIEvent_OnLevelSaveNewButtonPress();
    void UIEvent_OnLevelPlayButtonPress();
    void UIEvent_OnLevelSettingsButtonPress();
    void UIEvent_OnCreateRankCardButtonPress();
    void UIEvent_OnClearIndexSliderChanged(float value);
    void UIEvent_OnRackDepositButtonPress();
    void OnLevelTypeChosen(int option);

    // The setup popup needs no room made: the toolbar stays where it is.
    void Override(LevelEditorLevelSetupView*) override {}

    Engine::UI::Button* ButtonByName(const std::string& name) const;
    Engine::UI::Dropdown* LevelTypeDropdown() const { return m_LevelTypeDropdown.Get(); }
    Engine::UI::Slider* ClearIndexSlider() const { return m_ClearIndexSlider.Get(); }
    Engine::UI::Label* LevelInfoNameLabel() const { return m_LevelInfoNameLabel.Get(); }
    Engine::UI::RectTransform* LevelInfoPanel() const { return m_LevelInfoPanel.Get(); }
    LevelEditorViewCardCounterPanel* CounterPanel() const;

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const EditorViewModel& model) override;

public:
    void OnViewUnloaded() override;

private:
    void OnLevelLoaded(const std::shared_ptr<Data::LevelDataObject>& level);
    void OnBoardCountChanged();

    Engine::Handle<Engine::UI::RectTransform> m_LevelInfoPanel;
    Engine::Handle<Engine::UI::Label> m_LevelInfoNameLabel;
    Engine::Handle<Engine::UI::Dropdown> m_LevelTypeDropdown;
    Engine::Handle<Engine::UI::Slider> m_ClearIndexSlider;
    Engine::Handle<Engine::UI::Label> m_ClearIndexLabel;
    Engine::Handle<Engine::UI::Button> m_ButtonRackDeposit, m_ButtonClearLevel, m_ButtonLoadSelectedLevel, m_ButtonSaveLevel,
        m_ButtonSaveNewLevel, m_ButtonPlayLevel;
    std::vector<std::pair<std::string, Engine::Handle<Engine::UI::Button>>> m_Buttons;
    Engine::Handle<LevelEditorBoard> m_Board;
    bool m_Prepared = false;
};

} // namespace Velmora::LevelEditor
