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
    Engine::Handle<UIButtonClickSFX> self(this);
    m_Button = button;
    m_Click = button->onClick.Add([self] {
        if (UIButtonClickSFX* sfx = self.Get(); sfx && sfx->m_ButtonClickCue) sfx->m_ButtonClickCue->Invoke();
    });
}

void UIButtonClickSFX::OnDestroy() {
    if (Engine::UI::Button* button = m_Button.Get()) button->onClick.Remove(m_Click);
}

} // namespace Velmora::UI::Elements
