#pragma once

namespace Velmora {

// Registers the timed campaigns with the start-up (load, sweep on regained focus) and with the hub's
// campaign shelf. Once, at program start (from RegisterGameScenes).
void RegisterCampaigns();

} // namespace Velmora
