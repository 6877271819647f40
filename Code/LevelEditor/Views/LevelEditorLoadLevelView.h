#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class Button;
class InputField;
class Label;
class RectTransform;
}

namespace Velmora::LevelEditor {

// The popup that picks a level record to edit: one button per offered level, labelled with its name
// (cut at 30 characters), and a filter above them that keeps the buttons whose label contains the typed
// text in any case. A choice raises OnLevelSelected and closes the popup.
class LevelEditorLoadLevelView : public UI::UIView {
public:
    using Level = Data::LevelDataObject;
    static constexpr std::size_t NAME_LENGTH = 30;
    static constexpr float BUTTON_HEIGHT = 62;

    struct LevelButton {
        Engine::Handle<Engine::UI::Button> Button;
        Engine::Handle<Engine::UI::Label> Label;
    };

    std::function<void(const std::shared_ptr<Level>&)> OnLevelSelected;

    static LevelEditorLoadLevelView* BuildTemplate(Engine::SceneObject& root);
    // Opens the popup offering `levels`.
    static LevelEditorLoadLevelView* Open(std::vector<std::shared_ptr<Level>> levels,
                                          std::function<void(const std::shared_ptr<Level>&)> onSelected);
    // A level's name as its button shows it.
    static std::string ButtonText(const std::string& name);

    void SetLevels(std::vector<std::shared_ptr<Level>> levels) { m_Levels = std::move(levels); }
    const std::vector<LevelButton>& LevelButtons() const { return m_LevelButtons; }
    Engine::UI::InputField* FilterInput() const { return m_FieldInput.Get(); }
    void OnFilterInputChanged(const std::string& filter);
    // The labels of the buttons the filter shows, in level order.
    std::vector<std::string> ShownLabels() const;

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override;

private:
    void Select(const std::shared_ptr<Level>& level);

    // The levels handed to the next view that is prepared (Open); a view is prepared with none otherwise.
    static inline std::vector<std::shared_ptr<Level>> s_Pending;
    std::vector<std::shared_ptr<Level>> m_Levels;
    Engine::Handle<Engine::UI::InputField> m_FieldInput;
    Engine::Handle<Engine::UI::RectTransform> m_ButtonTemplate;
    std::function<Engine::UI::Button*(Engine::UI::RectTransform& parent)> m_MakeButton;
    std::vector<LevelButton> m_LevelButtons;
    Engine::Handle<Engine::UI::Label> m_Count;
};

} // namespace Velmora::LevelEditor
