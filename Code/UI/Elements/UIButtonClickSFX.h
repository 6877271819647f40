#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"

namespace Velmora::Audio {
class SFXCue;
}

namespace Velmora::UI::Elements {

// Plays a sound cue when the button on the same object is clicked.
class UIButtonClickSFX : public Engine::Component {
public:
    Audio::SFXCue* m_ButtonClickCue = nullptr;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // The button on the same object may go first: its event is left alone once it is gone.
    Engine::Handle<Engine::UI::Button> m_Button;
    Engine::Event<>::Id m_Click = 0;
};

} // namespace Velmora::UI::Elements
