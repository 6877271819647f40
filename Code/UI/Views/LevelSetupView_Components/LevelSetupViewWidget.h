#pragma once
#include "Code/UI/UIViewWidget.h"

namespace Velmora::UI {

// A feature's widget that stands in the level set-up's widget band (a campaign's progress). The set-up
// accepts widgets of this kind: it moves each into the band, where it waits hidden, then fades in.
class LevelSetupViewWidget : public UIViewWidget {};

} // namespace Velmora::UI
