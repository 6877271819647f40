/*
 * Fills a product's view from its configuration and passes purchase presses on to the owning
 * screen. SetProduct keeps a copy and renders it in order: price, contents, coin total, badge. The
 * cost button, layout, item template and coins label must therefore be set before SetProduct. The
 * purchased state lives in the active flag of the purchased-look object, which also decides
 * whether a press is passed on.
 */
#include "Code/UI/Elements/ProductRenderer.h"

#include "Code/Data/Dictionaries/ProductBadgeAssetDictionary.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/UI/Elements/ProductBadge.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Velmora::UI::Elements {

using Data::Rewards::RewardableItem;
using namespace Engine::UI;

void ProductRenderer::OnCreate() { SetRenderPurchased(false); }

void ProductRenderer::SetCostButton(ICostButton* costButton) {
    // Disconnects the previous button before its handle is replaced; otherwise its presses would
    // still reach this renderer.
    if (ICostButton* old = m_CostButton.Get()) old->OnButtonClicked().Remove(m_CostButtonConnection);
    m_CostButton = Engine::Handle<ICostButton>(costButton);
    m_CostButtonConnection = 0;
    if (costButton)
        m_CostButtonConnection = costButton->OnButtonClicked().AddKeyed(
            this, [this] { UIEvent_OnPurchaseButtonPressed(); });
}

void ProductRenderer::SetProduct(const Config::Product& product) {
    m_Product = product;
    OnRenderProduct(m_Product);
}

ProductBadge* ProductRenderer::Badge() const { return m_Badge.Get(); }

void ProductRenderer::OnRenderProduct(const Config::Product& product) {
    if (ICostButton* button = m_CostButton.Get()) {
        // The amount is 0 because a store price is not taken from the cost; the product id passed
        // along identifies what to price.
        button->Initialise(Config::CostConfig(Config::CurrencyType::IAP, 0), product.BundleID());
    }

    int coins = 0;
    for (const Config::CatalogueItem& content : product.Contents()) {
        std::shared_ptr<RewardableItem> item;
        // An item that cannot be built is logged and skipped, so one bad entry doesn't keep the
        // rest of the product from showing.
        try {
            item = RewardableItem::FromSerialized(content.ItemType, content.Amount);
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("[ProductRenderer] ") + product.BundleID() + ": " + e.what());
            continue;
        }
        // Coin items add to one total and get no entry of their own: amounts of 100 and 50 end up
        // as "150" on the coins label.
        if (m_SeparateCoins && item->OfRewardType<Data::Rewards::CoinReward>()) {
            coins += item->Quantity();
            continue;
        }
        RectTransform* layout = m_ItemLayout.Get();
        // Checked here and not up front, so a product made up solely of separated coins needs
        // neither a template nor a layout.
        if (!layout || !m_ItemTemplate) throw std::runtime_error("ProductRenderer: no item template or item layout");
        RewardableItemRenderer* entry = m_ItemTemplate(layout);
        entry->Owner().SetActive(true);
        entry->SetItem(item);
        m_Items.push_back(entry);
    }
    if (RectTransform* layout = m_ItemLayout.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);

    Label* coinsLabel = m_CoinsLabel.Get();
    // Needed even when coins are not separated, because the label is then hidden through its
    // owner.
    if (!coinsLabel) throw std::runtime_error("ProductRenderer: no coins label");
    coinsLabel->Owner().SetActive(m_SeparateCoins);
    if (m_SeparateCoins) coinsLabel->SetText(std::to_string(coins));

    std::string badgeTemplate;
    // The resolver fills badgeTemplate, and both a type of None and a type without a template
    // leave the product without a badge.
    if (product.BadgeType() != Config::ProductBadgeType::None &&
        Data::ProductBadgeAssetDictionary::ResolveBadgeForType(product.BadgeType(), badgeTemplate)) {
        auto* own = RectTransform::Ensure(Owner());
        if (ProductBadge* badge = ProductBadge::Instantiate(badgeTemplate, own)) {
            // An empty text in the product keeps the template's own wording, such as "Best Value".
            if (!product.BadgeText().empty()) badge->SetBadgeText(product.BadgeText());
            if (RectTransform* parent = m_ProductBadgeParent.Get()) {
                badge->Owner().SetParent(&parent->Owner(), false);
                badge->GetTransform().SetLocalScale({1, 1, 1});
            }
            // Positions are relative to the parent, so they are reset after the move to the badge
            // parent, which places the badge at that parent's origin.
            if (auto* rt = RectTransform::Ensure(badge->Owner())) rt->SetAnchoredPosition({0, 0});
            badge->GetTransform().SetLocalPosition({0, 0, 0});
            m_Badge = Engine::Handle<ProductBadge>(badge);
        } else {
            Engine::Log::Error("[ProductRenderer] no badge template \"" + badgeTemplate + "\"");
        }
    }
}

bool ProductRenderer::RenderPurchased() const {
    const Engine::SceneObject* purchased = m_RenderStateParentPurchased.Get();
    return purchased && purchased->ActiveInHierarchy();
}

void ProductRenderer::SetRenderPurchased(bool purchased) {
    if (Engine::SceneObject* o = m_RenderStateParentPurchased.Get()) o->SetActive(purchased);
    if (Engine::SceneObject* o = m_RenderStateParentUnpurchased.Get()) o->SetActive(!purchased);
    // The badge is hidden through its parent, so this also covers a badge added after the call.
    if (RectTransform* badgeParent = m_ProductBadgeParent.Get()) badgeParent->Owner().SetActive(!purchased);
}

void ProductRenderer::UIEvent_OnPurchaseButtonPressed() {
    // A product already bought ignores presses, even while its button is still connected.
    if (RenderPurchased()) return;
    if (OnWantsPurchase) OnWantsPurchase();
}

} // namespace Velmora::UI::Elements
