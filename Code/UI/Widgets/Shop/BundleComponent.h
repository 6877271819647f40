#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Config/BundleComponentConfig.h"
#include "Code/UI/Widgets/Shop/CostButton.h"
#include "Code/UI/Widgets/Shop/ShopItemComponent.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::UI {

// A two-row tile selling a bundle: its title and artwork, its coins in large type, the other rewards in a
// grid, its badge and its price button.
class BundleComponent : public ShopItemComponent<Velmora::Config::BundleComponentConfig> {
public:
    struct NamedSprite {
        std::string name;
        std::shared_ptr<Engine::UI::UiSprite> sprite;
    };
    Engine::Handle<Engine::UI::Label> m_LabelBundleTitle;
    Engine::Handle<Engine::UI::Image> m_ImageBundleIcon;
    Engine::Handle<CostButton> m_ShopCostButton;
    Engine::Handle<Engine::UI::Label> m_LabelGoldAmount;
    // The grid the reward entries are placed in, one cell each.
    Engine::Handle<Engine::UI::RectTransform> m_GridBundleItems;
    std::vector<NamedSprite> m_BundleIdentitySprites;
    Engine::Handle<Engine::UI::RectTransform> m_BadgeParent;

    bool Purchasable(Velmora::Config::Product& product) const override;
    // The entries made for the rewards other than the coins.
    int ItemEntryCount() const { return m_ItemEntries; }

protected:
    void InitialiseInternal(std::shared_ptr<const Velmora::Config::BundleComponentConfig> config) override;

private:
    std::shared_ptr<const Velmora::Config::BundleComponentConfig> m_BundleConfig;
    int m_ItemEntries = 0;
};

} // namespace Velmora::UI
