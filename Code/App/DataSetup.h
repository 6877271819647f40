#pragma once

namespace Velmora {

// Connects the player data to the rest of the game: the game clock and the sound output. Once, at program
// start.
void RegisterDataServices();

} // namespace Velmora
