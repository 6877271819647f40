/*
 * Fills a tile that sells a single product and names that product for a purchase. Set-up keeps the
 * configuration, prepares the price button, places the badge and draws the first reward;
 * Purchasable then answers from the kept configuration.
 */
#include "Code/UI/Widgets/Shop/SingleItemComponent.h"

#include "Code/Data/Shop/ProductContents.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/RewardLines.h"
#include "Code/UI/Widgets/Shop/ShopBadge.h"

namespace Velmora::UI {

bool SingleItemComponent::Purchasable(Velmora::Config::Product& product) const {
    // Without a configuration the output becomes a default product, replacing whatever the caller
    // passed in.
    product = m_ItemConfig ? m_ItemConfig->Product() : Velmora::Config::Product();
    return product.Valid();
}

void SingleItemComponent::InitialiseInternal(std::shared_ptr<const Velmora::Config::SingleItemComponentConfig> config) {
    // Kept even when null, so a configuration of another kind clears the earlier product.
    m_ItemConfig = config;
    if (!config) return;
    const Velmora::Config::Product& product = config->Product();
    if (auto* cost = m_ShopCostButton.Get()) {
        cost->Initialise(config->Cost(), product.BundleID());
        cost->OnButtonClicked().Add(Engine::WhileAlive(this, [this] { UIEvent_OnClick(); }));
    }
    if (auto* tile = Owner().GetComponent<Engine::UI::RectTransform>())
        ShopBadge::Place(product.BadgeType(), product.BadgeText(), *tile, m_BadgeParent.Get());
    auto rewards = Data::Shop::ProductContents::RewardsOf(product);
    // front() needs a non-empty list; a product without rewards leaves this area as it is.
    if (auto* at = m_RewardRenderer.Get(); at && !rewards.empty()) RewardLines::BuildTile(at, *rewards.front(), Graphics::Palette::TEXT_DARK);
}

} // namespace Velmora::UI
