#pragma once
#include <string>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"

namespace Velmora::UI {

// The game's on/off switch: a caption on the left and a rounded track on the right whose green knob shows
// while on. Fills `rt` (a row).
class SwitchToggle {
public:
    static Engine::UI::Toggle* Build(Engine::UI::RectTransform* rt, const std::string& caption, float fontSize = 50);
};

} // namespace Velmora::UI
