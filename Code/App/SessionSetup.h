#pragma once

namespace Velmora {

// The level road's wiring: the game-mode template, the session views (the temporary ones), the game
// session's start (IGameSessionStarter) and the hub's level setup screen (ILevelSetupScreen).
void RegisterSessionServices();
// Builds the game scene's session handler with its transition handlers (called by the game scene builder).
void BuildGameSession();

} // namespace Velmora
