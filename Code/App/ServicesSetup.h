#pragma once

namespace Velmora {

// Builds the game scene's platform services (the ServicesHandler with one child object per service, in
// start order) and the maker's web client, and connects them to the stand-ins, settings and start-up.
void BuildServices();

} // namespace Velmora
