/*
 * Fills a bundle tile from its configuration and names the product that a tap on it buys.
 * InitialiseInternal stores the configuration first, then sets the title and price button, asks
 * ProductContents for the product's rewards and splits them: the first coin reward goes to the
 * large amount label, the rest to the grid. The artwork is picked by a name built from the
 * bundle's name, and the badge is placed last. Purchasable later reads the stored configuration,
 * so it has a product to offer only after set-up with a bundle configuration.
 */
#include "Code/UI/Widgets/Shop/BundleComponent.h"

#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Shop/ProductContents.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/RewardLines.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Widgets/Shop/ShopBadge.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::UI {

bool BundleComponent::Purchasable(Velmora::Config::Product& product) const {
    // The output is overwritten in either case: without a bundle configuration it becomes a
    // default product, so a caller never keeps the value it passed in.
    product = m_BundleConfig ? m_BundleConfig->Product() : Velmora::Config::Product();
    return product.Valid();
}

void BundleComponent::InitialiseInternal(std::shared_ptr<const Velmora::Config::BundleComponentConfig> config) {
    // Stored before the null check, so set-up with a configuration of another kind also clears the
    // one kept from before.
    m_BundleConfig = config;
    if (!config) return;
    const Velmora::Config::Product& product = config->Product();
    if (auto* title = m_LabelBundleTitle.Get()) title->SetText(config->BundleName());
    if (auto* cost = m_ShopCostButton.Get()) {
        cost->Initialise(config->Cost(), product.BundleID());
        // A press on the price button takes the same path as a tap on the tile.
        cost->OnButtonClicked().Add(Engine::WhileAlive(this, [this] { UIEvent_OnClick(); }));
    }
    auto items = Data::Shop::ProductContents::RewardsOf(product);
    auto coins = std::find_if(items.begin(), items.end(), [](const auto& i) { return i && i->template OfRewardType<Data::Rewards::CoinReward>(); });
    if (auto* gold = m_LabelGoldAmount.Get()) {
        if (coins != items.end()) gold->SetText(Engine::TextFormat::FormatN0((*coins)->Quantity()));
        else gold->Owner().SetActive(false);
    }
    // The amount label has been filled by now, as erasing invalidates the iterator. Just the first
    // coin reward is removed; a second one would stay in the grid.
    if (coins != items.end()) items.erase(coins);
    if (auto* grid = m_GridBundleItems.Get()) {
        // Three a row (four for a long list), centred, each cell a reward tile.
        const int count = static_cast<int>(items.size());
        // Seven or more rewards switch to four a row. At the fallback width of 520, six rewards
        // get cells about 173 wide and seven get cells of 130.
        const int perRow = count > 6 ? 4 : 3;
        const float cellWidth = (grid->SizeDelta().x > 0 ? grid->SizeDelta().x : 520.0f) / static_cast<float>(perRow);
        constexpr float CELL_H = 200;
        for (int i = 0; i < count; ++i) {
            const int row = i / perRow;
            // The last row may be short, and centring needs its real length. With five rewards,
            // row 1 holds min(3, 5 - 3) = 2 cells, placed half a cell width left and right of the
            // middle.
            const int inRow = std::min(perRow, count - row * perRow);
            const float x = (static_cast<float>(i % perRow) - (static_cast<float>(inRow) - 1) * 0.5f) * cellWidth;
            auto* cell = ViewKit::Box("BundleItem", grid, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -static_cast<float>(row) * CELL_H},
                                      {cellWidth - 6, CELL_H - 6});
            RewardLines::BuildTile(cell, *items[static_cast<std::size_t>(i)], Graphics::Palette::TEXT_DARK, perRow > 3 ? 28.0f : 32.0f);
            ++m_ItemEntries;
        }
    }
    const std::string wanted = "Shop_Pack (" + config->BundleName() + ")";
    // The match is exact, so a sprite must be listed as "Shop_Pack (" plus the bundle's name plus
    // ")". Without one the icon keeps its present sprite and a warning is logged.
    auto sprite = std::find_if(m_BundleIdentitySprites.begin(), m_BundleIdentitySprites.end(),
                               [&](const NamedSprite& s) { return s.name == wanted; });
    if (sprite != m_BundleIdentitySprites.end()) {
        if (auto* icon = m_ImageBundleIcon.Get()) icon->SetSprite(sprite->sprite);
    } else {
        Engine::Log::Warning("failed to return expected sprite for bundle: " + config->BundleName() + " (" + Owner().Name() + ")");
    }
    if (auto* tile = Owner().GetComponent<Engine::UI::RectTransform>())
        ShopBadge::Place(product.BadgeType(), product.BadgeText(), *tile, m_BadgeParent.Get());
}

} // namespace Velmora::UI
