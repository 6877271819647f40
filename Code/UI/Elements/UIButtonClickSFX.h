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
};

} // namespace Velmora::UI::Elements
