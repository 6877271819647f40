#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class Label;
class RectTransform;
} // namespace Velmora::Engine::UI

namespace Velmora::DebugUtility {

class DebugUtilityViewButton;
class DebugUtilityViewButtonGroup;

// The developer menu: the current level with buttons to step through the level list, and two columns of
// command buttons that change the player's data, wipe the saved state, shift the game clock, change the
// frame rate and open test views. Reachable only in builds with cheats (development and internal).
class DebugUtilityView : public UI::UIView {
public:
    using Command = std::pair<std::string, std::function<void()>>;
    static constexpr float COLUMN_WIDTH = 470, GROUP_SPACING = 14;

    // Opens the menu; none (logged) in a build without cheats.
    static DebugUtilityView* Create();
    static DebugUtilityView* BuildTemplate(Engine::SceneObject& root);
    // The open menu, or none.
    static DebugUtilityView* Open() { return s_Open.Get(); }

    DebugUtilityViewButtonGroup* CreateButtonGroup(Engine::UI::RectTransform* column, const std::vector<Command>& buttons);
    // The command button with this title, or none.
    DebugUtilityViewButton* FetchButton(const std::string& title) const;
    std::string LevelLabel() const;

    void UIEvent_DEBUG_LEVEL_NEXT(int amount);
    void UIEvent_DEBUG_LEVEL_PREVIOUS(int amount);
    void UIEvent_DEBUG_LEVEL_FIRST();
    void UIEvent_DEBUG_LEVEL_LAST();
    void UIEvent_DEBUG_CLOSE();
    void UpdateLevelLabelAndHubViewPlayButton();

    // Wipes the preferences store and every source's saved data; with `skipTutorials` the next start also
    // skips the privacy gate, the first-run onboarding and every tutorial, at the first level.
    static void ClearData(bool skipTutorials);
    // Takes the current area's last completed task back and shows the hub's scene and task-log button without
    // it at once; not saved (the save file keeps the task until the progression next saves).
    static void RevertLastCompletedTask();
    // Loads the game scene afresh, which runs the start-up again.
    static void RelaunchApplication();

    Engine::Handle<Engine::UI::Label> m_LabelLevelName;
    Engine::Handle<Engine::UI::RectTransform> m_ButtonGroupLayoutLeft;
    Engine::Handle<Engine::UI::RectTransform> m_ButtonGroupLayoutRight;

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override;

private:
    static inline Engine::Handle<DebugUtilityView> s_Open;
    std::vector<Engine::Handle<DebugUtilityViewButtonGroup>> m_Groups;
};

} // namespace Velmora::DebugUtility
