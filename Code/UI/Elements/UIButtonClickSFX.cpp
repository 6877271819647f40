/*
 * At start, hooks a click handler onto the Button of the same object; the handler reads the cue at
 * click time, so a cue assigned later still plays and a null one stays silent.
 */
#include "Code/UI/Elements/UIButtonClickSFX.h"

#include "Code/Audio/SFXCue.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Button.h"

namespace Velmora::UI::Elements {

void UIButtonClickSFX::OnStart() {
    auto* button = Owner().GetComponent<Engine::UI::Button>();
    if (!button) {
        Engine::Log::Warning(Owner().Name() +
                             " was expected to have a Button component attached, but none was found. Please resolve");
        return;
    }
    button->onClick.AddKeyed(this, [this] {
        if (m_ButtonClickCue) m_ButtonClickCue->Invoke();
    });
}

} // namespace Velmora::UI::Elements
