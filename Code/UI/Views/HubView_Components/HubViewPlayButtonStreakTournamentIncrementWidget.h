#pragma once
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonIncrementWidget.h"

namespace Velmora::UI {

// The streak tournament's score increment on the play button; its look is its template's own.
class HubViewPlayButtonStreakTournamentIncrementWidget : public HubViewPlayButtonIncrementWidget {};

} // namespace Velmora::UI
