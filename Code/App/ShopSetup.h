#pragma once

namespace Velmora {

// Registers the shop's and the reward screens' templates (purchase wait and result views, rating popups,
// settings, daily login and quick reward) and the ports they fill: the purchase-failed view of the purchase service, the store
// stand-in's Buy/Cancel dialog in the window, and the rating popups of the review request.
// Once, at program start (from RegisterGameScenes).
void RegisterShop();
// The hub's shop elements on every hub, and the store stand-in's Buy/Cancel dialog in a window run (none
// headless); when the game scene is built, after the view manager.
void BuildShopServices();

} // namespace Velmora
