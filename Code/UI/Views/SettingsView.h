#pragma once
#include <string>

#include "Code/UI/UIView.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"

namespace Velmora::UI {

// The settings popup of the hub: music and sound switches (saved at once), the version and build, the
// game's social pages, quitting the program, the game clock while it runs ahead, and in cheat builds the
// way into the debug menu.
class SettingsView : public UIView {
public:
    static constexpr const char* DATE_TIME_PREFIX = "Date/Time overriden to: \n ";

    Engine::UI::Toggle* m_ToggleMusic = nullptr;
    Engine::UI::Toggle* m_ToggleSFX = nullptr;
    Engine::SceneObject* m_ButtonQuitParent = nullptr;
    Engine::UI::Button* m_ButtonQuit = nullptr;
    Engine::UI::Label* m_LabelDateTimeOverride = nullptr;
    Engine::UI::Label* m_LabelVersion = nullptr;
    Engine::SceneObject* m_DebugUtilityButton = nullptr;
    std::string _URL_Facebook;
    std::string _URL_Instagram;
    std::string _URL_Twitter;

    static SettingsView* Create();

    void UIEvent_OnMusicToggled(bool value);
    void UIEvent_OnSFXToggled(bool value);
    // Opens the debug menu (whoever listens to OnDebugUtilityViewRequested), then closes the settings.
    void UIEvent_DEBUG_OnDebugUtilityViewButtonPress();
    void OpenURL_Facebook();
    void OpenURL_Instagram();
    void OpenURL_Twitter();
    void UIEvent_OnQuitButtonPressed();

    // "Version {0}-{1} ({2})": the application's version, the build number and the build kind.
    static std::string VersionText();
    // The overridden game clock as the label shows it.
    static std::string DateTimeOverrideText();

    // Raised by the debug button; the debug menu subscribes when it exists.
    static Engine::Event<>& OnDebugUtilityViewRequested();

    static SettingsView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override;

private:
    Engine::Coroutine RenderDateTimeOverrideRoutine();
    bool m_Wired = false;
};

} // namespace Velmora::UI
