#pragma once

namespace Velmora {

// Registers the hub's templates (the hub and its bonus-level notice), fills the start-up's open-hub hook
// and the hub hooks that the daily login bonus, the hourly reward and the promotions call.
// Once, at program start (from RegisterGameScenes).
void RegisterHub();

} // namespace Velmora
