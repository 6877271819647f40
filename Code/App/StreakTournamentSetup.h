#pragma once

namespace Velmora {

// Registers the tournament's popups with the view manager and its hub routines with the settlement order.
void RegisterStreakTournament();

} // namespace Velmora
