#pragma once
#include <memory>
#include <string>

#include "Code/LevelEditor/Views/LevelEditorContextMenus.h"

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class InputField;
class Label;
class Slider;
}

namespace Velmora::LevelEditor {

class LevelEditorLevelSetupViewStreakCollection;

struct LevelSetupViewModel {
    std::shared_ptr<Data::LevelDataObject> Level;
};

// The popup for the open level's settings that are not cards: the rack and board advantages, the three
// star thresholds and the primary and cycled streak reward lists. Every change is written into the level
// record at once; closing keeps them.
class LevelEditorLevelSetupView : public UI::UIViewOf<LevelSetupViewModel> {
public:
    static LevelEditorLevelSetupView* BuildTemplate(Engine::SceneObject& root);
    static LevelEditorLevelSetupView* Open(std::shared_ptr<Data::LevelDataObject> level);
    // "{0}%" with the whole part of value x 100.
    static std::string PercentText(float value);

    void UIEvent_OnRackAdvantageSliderValueChange(float value);
    void UIEvent_OnBoardAdvantageSliderValueChange(float value);
    void UIEvent_OnStarThresholdValueChanged(int star, const std::string& input);
    void OnStreakCollectionChanged(LevelEditorLevelSetupViewStreakCollection& collection);

    Engine::UI::Slider* RackAdvantageSlider() const { return m_RackAdvantageSlider.Get(); }
    Engine::UI::Label* RackAdvantageValueLabel() const { return m_RackAdvantageValueLabel.Get(); }
    Engine::UI::Slider* BoardAdvantageSlider() const { return m_BoardAdvantageSlider.Get(); }
    Engine::UI::Label* BoardAdvantageValueLabel() const { return m_BoardAdvantageValueLabel.Get(); }
    // Star 1 to 3.
    Engine::UI::InputField* StarThresholdInput(int star) const;
    LevelEditorLevelSetupViewStreakCollection* StreakCollectionPrimary() const { return m_StreakCollectionPrimary.Get(); }
    LevelEditorLevelSetupViewStreakCollection* StreakCollectionCycled() const { return m_StreakCollectionCycled.Get(); }

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const LevelSetupViewModel& model) override;

public:
    void OnViewUnloaded() override;

private:
    Engine::Handle<Engine::UI::Slider> m_RackAdvantageSlider;
    Engine::Handle<Engine::UI::Label> m_RackAdvantageValueLabel;
    Engine::Handle<Engine::UI::Slider> m_BoardAdvantageSlider;
    Engine::Handle<Engine::UI::Label> m_BoardAdvantageValueLabel;
    Engine::Handle<Engine::UI::InputField> m_StarThreshold1InputField;
    Engine::Handle<Engine::UI::InputField> m_StarThreshold2InputField;
    Engine::Handle<Engine::UI::InputField> m_StarThreshold3InputField;
    Engine::Handle<LevelEditorLevelSetupViewStreakCollection> m_StreakCollectionPrimary;
    Engine::Handle<LevelEditorLevelSetupViewStreakCollection> m_StreakCollectionCycled;
    // While the popup is open a right click opens no editor menu over it.
    std::unique_ptr<LevelEditorContextMenus::Block> m_MenuBlock;
};

} // namespace Velmora::LevelEditor
