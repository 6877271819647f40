#pragma once
#include "Code/UI/Widgets/Shop/BaseShopItemComponent.h"

namespace Velmora::UI {

// The tile that switches the shop to its expanded state; it has no configuration.
class ExpandShopComponent : public BaseShopItemComponent {
public:
    using BaseShopItemComponent::Initialise;
    void Initialise() { Initialise(nullptr); }
};

} // namespace Velmora::UI
