#pragma once
#include "Code/UI/UIViewWidget.h"

namespace Velmora::UI {

// A layer a feature lays over the game screen (the tournament's score labels). The game screen accepts
// widgets of this kind and leaves each where the view manager put it, under the view.
class GameViewWidget : public UIViewWidget {};

} // namespace Velmora::UI
