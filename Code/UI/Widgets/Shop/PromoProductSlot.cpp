/*
 * Shows one product of a promotion and reports when the player wants to buy it. The product,
 * purchased and locked setters each store their value and call Refresh, which derives the visible
 * state from both flags, so the setters may be called in any order.
 */
#include "Code/UI/Widgets/Shop/PromoProductSlot.h"

#include "Code/Data/Shop/ProductContents.h"
#include "Code/Graphics/Palette.h"
#include "Code/Service/Store/PurchaseService.h"
#include "Code/UI/Helpers/RewardLines.h"

namespace Velmora::UI {

void PromoProductSlot::SetProduct(const Data::Product::Product& product) {
    // The purchased and locked flags are not reset here and carry over to the new product.
    m_Product = product;
    if (auto* contents = m_Contents.Get()) {
        // The old entries are removed first, so that a second product does not add its rewards to
        // those of the first.
        for (auto* child : contents->Owner().Children()) Engine::SceneObject::Destroy(child);
        RewardLines::Build(contents, Data::Shop::ProductContents::RewardsOf(product), 76, 34, Graphics::Palette::TEXT_DARK);
    }
    if (auto* price = m_LabelPrice.Get()) {
        const Engine::StoreProduct* listed = nullptr;
        auto* service = Services::PurchaseService::Instance();
        // Without a purchase service or a listing for this product, the label falls back to a
        // plain "Buy".
        if (service && service->TryFetchProductWithID(product.BundleID(), listed) && listed)
            price->SetText(listed->metadata.localizedPriceString);
        else
            price->SetText("Buy");
    }
    Refresh();
}

void PromoProductSlot::SetRenderPurchased(bool purchased) {
    m_Purchased = purchased;
    Refresh();
}

void PromoProductSlot::SetLocked(bool locked) {
    m_Locked = locked;
    Refresh();
}

void PromoProductSlot::UIEvent_OnPurchasePressed() {
    // Refresh leaves the button visible on a locked slot, so the lock has to be tested here as
    // well.
    if (m_Purchased || m_Locked) return;
    OnWantsPurchase.Raise();
}

void PromoProductSlot::Refresh() {
    // A purchased product shows as purchased, which also hides its lock.
    if (auto* purchased = m_PurchasedState.Get()) purchased->SetActive(m_Purchased);
    if (auto* locked = m_LockedState.Get()) locked->SetActive(m_Locked && !m_Purchased);
    if (auto* button = m_ButtonPurchase.Get()) button->Owner().SetActive(!m_Purchased);
}

} // namespace Velmora::UI
