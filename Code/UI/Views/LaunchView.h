#pragma once
#include <string>

#include "Code/UI/UIView.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// Shown first, while the start-up loads data and starts services; closed behind the 0.7 s fade. When the
// start-up stops (damaged packaged data), it says why in place of its loading line and offers a Quit
// button, which ends the program with the failure status.
class LaunchView : public UIView {
public:
    static constexpr const char* FAILURE_TITLE = "The game cannot start";
    static LaunchView* BuildTemplate(Engine::SceneObject& root);
    void ShowFailure(const std::string& reason);
    void UIEvent_OnQuitPressed();
    const std::string& FailureText() const { return m_FailureText; }

private:
    Engine::Handle<Engine::SceneObject> m_Loading, m_Failure;
    Engine::UI::Label* m_FailureLabel = nullptr;
    std::string m_FailureText;
};

} // namespace Velmora::UI
