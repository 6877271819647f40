#pragma once

namespace Velmora {

// Registers the platform services' start (IPlatformServicesStarter) and connects them to the engine's probe
// and HTTP (once, at program start, before the game scene is loaded).
void RegisterServices();
// Builds the game scene's platform services (the ServicesHandler with one child object per service, in
// start order) and the maker's web client, with the stand-ins set up from the packaged settings.
void BuildServices();

} // namespace Velmora
