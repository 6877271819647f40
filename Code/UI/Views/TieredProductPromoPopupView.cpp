/*
 * Shows a promotion whose products are bought in sequence, one renderer per product. OnViewLoaded
 * pairs renderers with products by index and wires their purchase callbacks; a completed purchase
 * is reported and then the lock states are worked out again from the promotion.
 */
#include "Code/UI/Views/TieredProductPromoPopupView.h"

#include "Code/UI/Helpers/StorePurchase.h"
#include "Code/UI/Views/PromoPopupTemplate.h"
#include "Code/UI/Views/TripleTierPromoPopupView.h"

namespace Velmora::UI {

TripleTierPromoPopupView* TripleTierPromoPopupView::BuildTemplate(Engine::SceneObject& root) {
    PromoPopupTemplate t;
    auto* view = PromoPopupTemplate::Make<TripleTierPromoPopupView>(root, 3, true, t);
    view->m_ProductRenderers = t.slots;
    return view;
}

void TieredProductPromoPopupView::OnViewLoaded(const PromoPopupViewModel& model) {
    PromoPopupView::OnViewLoaded(model);
    const auto& products = PromotionConfig().Products();
    // The template's slot count is fixed, so a promotion with another number of products is
    // refused before any renderer is filled.
    if (products.size() != m_ProductRenderers.size()) throw std::runtime_error("m_ProductRenderers count doesn't match product count");
    // UpdateLockableStates leaves the lock of the first tier alone, so it is opened here.
    if (!m_ProductRenderers.empty()) m_ProductRenderers[0]->SetLocked(false);
    for (std::size_t i = 0; i < products.size(); ++i) {
        Elements::LockableProductRenderer* renderer = m_ProductRenderers[i];
        renderer->SetProduct(products[i]);
        renderer->SetRenderPurchased(Promotion().IsProductPurchased(products[i]));
        renderer->OnWantsPurchase = Engine::WhileAlive(this, [this, i] {
            ProcessPurchase(m_ProductRenderers[i], PromotionConfig().Products()[i]);
        });
    }
    // A reopened popup shows the tiers bought before: the next one is unlocked at once.
    UpdateLockableStates();
}

void TieredProductPromoPopupView::UpdateLockableStates() {
    const auto& products = PromotionConfig().Products();
    for (std::size_t i = 0; i < products.size() && i < m_ProductRenderers.size(); ++i) {
        const bool purchased = Promotion().IsProductPurchased(products[i]);
        m_ProductRenderers[i]->SetRenderPurchased(purchased);
        // With only the first of three tiers bought, the second is unlocked and the third stays
        // locked, since its predecessor is unbought.
        if (i > 0 && !purchased) m_ProductRenderers[i]->SetLocked(!Promotion().IsProductPurchased(products[i - 1]));
    }
}

void TieredProductPromoPopupView::ProcessPurchase(Elements::LockableProductRenderer*, const Config::Product& product) {
    if (!PricedForTheStore(product)) return;
    // The popup may be gone when the store answers. The id is copied so the purchase is still
    // reported, and the handle guards the refresh.
    Engine::Handle<TieredProductPromoPopupView> self(this);
    const std::string id = PromotionConfig().Id();
    StorePurchase::Start(product, [self, id](const Config::Product& bought, const StorePurchase::Items&) {
        NotifyPurchased(id, bought);
        if (auto* popup = self.Get()) popup->UpdateLockableStates();
    });
}

} // namespace Velmora::UI
