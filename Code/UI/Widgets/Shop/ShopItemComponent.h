#pragma once
#include "Code/UI/Widgets/Shop/BaseShopItemComponent.h"

namespace Velmora::UI {

// A tile of one configuration kind: the base set-up, then its own with the configuration as its kind (none
// when the configuration is of another kind).
template <class TConfig>
class ShopItemComponent : public BaseShopItemComponent {
public:
    void Initialise(std::shared_ptr<const Config> config) override {
        BaseShopItemComponent::Initialise(config);
        InitialiseInternal(std::dynamic_pointer_cast<const TConfig>(config));
    }

protected:
    virtual void InitialiseInternal(std::shared_ptr<const TConfig> config) = 0;
};

} // namespace Velmora::UI
