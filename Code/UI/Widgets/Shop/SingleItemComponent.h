#pragma once
#include "Code/Config/SingleItemComponentConfig.h"
#include "Code/UI/Widgets/Shop/CostButton.h"
#include "Code/UI/Widgets/Shop/ShopItemComponent.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// A tile selling one product: its first reward, its badge and its price button.
class SingleItemComponent : public ShopItemComponent<Velmora::Config::SingleItemComponentConfig> {
public:
    Engine::Handle<CostButton> m_ShopCostButton;
    // Where the reward is drawn.
    Engine::Handle<Engine::UI::RectTransform> m_RewardRenderer;
    Engine::Handle<Engine::UI::RectTransform> m_BadgeParent;

    bool Purchasable(Velmora::Config::Product& product) const override;

protected:
    void InitialiseInternal(std::shared_ptr<const Velmora::Config::SingleItemComponentConfig> config) override;

private:
    std::shared_ptr<const Velmora::Config::SingleItemComponentConfig> m_ItemConfig;
};

} // namespace Velmora::UI
