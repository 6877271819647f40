#pragma once

namespace Velmora {

// Registers the restoration progression as the cap of the tokens a won level pays (the tokens still needed
// to finish every area). From RegisterGameScenes.
void RegisterRestorationTokenCap();

} // namespace Velmora
