#pragma once

namespace Velmora {

// Connects the player data to the rest of the game: the game clock, analytics, the sound output and the
// start-up's progression tags and audio cues. Once, at program start.
void RegisterDataServices();

} // namespace Velmora
