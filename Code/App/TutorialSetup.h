#pragma once

namespace Velmora {

// Hands the game session its tutorial chooser (the packaged tutorial collection). Once, at program start
// (from RegisterGameScenes); tests that play levels with their introductions call it too.
void RegisterTutorials();

} // namespace Velmora
