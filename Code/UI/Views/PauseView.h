#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"

namespace Velmora::Data {
class SettingsData;
}

namespace Velmora::UI {

struct PauseViewModel {
    std::shared_ptr<const Data::LevelDataObject> Level;
    int LevelNumber = 0;
};

// The running level's pause popup: the level's name, the music and sound switches (saved as they flip),
// the end-level button (from main level 5), a resume button, and in cheat builds a debug title and buttons
// that win or lose the level at once. Each button raises its event, then closes the popup.
class PauseView : public UIViewOf<PauseViewModel> {
public:
    using PauseViewModel = UI::PauseViewModel;
    using PauseViewEvent = std::function<void()>;

    PauseViewEvent OnWantsWin, OnWantsLose, OnWantsQuit;

    static PauseView* Create(const PauseViewModel& model);
    static Data::SettingsData& Settings();

    void UIEvent_OnLevelWinButtonPress();
    void UIEvent_OnLevelLoseButtonPress();
    void UIEvent_OnLevelQuitButtonPress();
    void UIEvent_OnMusicToggled(bool value);
    void UIEvent_OnSFXToggled(bool value);
    void UIEvent_OnResumeButtonPress() { Close(); }

    Engine::Handle<Engine::UI::Label> m_DebugTitle;
    Engine::Handle<Engine::UI::Label> m_ViewHeader;
    std::vector<Engine::Handle<Engine::SceneObject>> m_DebugButtons;
    Engine::Handle<Engine::SceneObject> m_EndLevelButton;
    Engine::Handle<Engine::UI::Toggle> m_ToggleMusic;
    Engine::Handle<Engine::UI::Toggle> m_ToggleSFX;

    static PauseView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const PauseViewModel& model) override;

private:
    void Raise(const PauseViewEvent& event);
};

} // namespace Velmora::UI
