#pragma once

namespace Velmora {

// Connects the platform services to the start-up's seams and to the engine's probe and HTTP (once, at
// program start, before the game scene is loaded).
void RegisterServices();
// Builds the game scene's platform services (the ServicesHandler with one child object per service, in
// start order) and the maker's web client, with the stand-ins set up from the packaged settings.
void BuildServices();

} // namespace Velmora
