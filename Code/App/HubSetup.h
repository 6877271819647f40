#pragma once

namespace Velmora {

// Registers the hub's templates (the hub and its bonus-level notice), the onboarding's stand-in that opens
// the hub, and the hub's settlement queue that the daily login bonus and the hourly reward call.
// Once, at program start (from RegisterGameScenes).
void RegisterHub();

} // namespace Velmora
