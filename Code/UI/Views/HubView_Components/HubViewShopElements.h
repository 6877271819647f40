#pragma once

namespace Velmora::UI {

class HubView;

// The hub's shop-side elements, added to every hub as it is created: the settings button (top right) and
// the promotion shelf (down the right side), with the shelf's popup step queued in the hub's settlement.
class HubViewShopElements {
public:
    static void Attach(HubView& hub);
};

} // namespace Velmora::UI
