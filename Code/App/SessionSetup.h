#pragma once

namespace Velmora {

// The level road's wiring: the game-mode template, the session views (temporary until the real views land)
// and the start-up hooks that reach the session handler and the hub.
void RegisterSessionServices();
// Builds the game scene's session handler with its transition handlers (called by the game scene builder).
void BuildGameSession();

} // namespace Velmora
