/*
 * Shows a promotion that holds exactly one product and closes once it is bought. Loading binds the
 * product to the one slot requested from the shared template, and the slot's purchase request
 * leads to ProcessPurchase, which starts the store purchase.
 */
#include "Code/UI/Views/SingleProductPromoPopupView.h"

#include "Code/UI/Helpers/StorePurchase.h"
#include "Code/UI/Views/PromoPopupTemplate.h"

namespace Velmora::UI {

SingleProductPromoPopupView* SingleProductPromoPopupView::BuildTemplate(Engine::SceneObject& root) {
    PromoPopupTemplate t;
    auto* view = PromoPopupTemplate::Make<SingleProductPromoPopupView>(root, 1, false, t);
    view->m_ProductRenderer = t.slots[0];
    return view;
}

void SingleProductPromoPopupView::OnViewLoaded(const PromoPopupViewModel& model) {
    PromoPopupView::OnViewLoaded(model);
    const auto& products = PromotionConfig().Products();
    // ProcessPurchase takes index 0 without a check of its own, so any other count is refused
    // here.
    if (products.size() != 1) throw std::runtime_error("invalid products collection");
    if (!m_ProductRenderer) return;
    m_ProductRenderer->SetProduct(products[0]);
    m_ProductRenderer->OnWantsPurchase = Engine::WhileAlive(this, [this] { ProcessPurchase(); });
    m_ProductRenderer->SetRenderPurchased(false);
    if (Promotion().IsProductPurchased(products[0])) m_ProductRenderer->SetRenderPurchased(true);
}

void SingleProductPromoPopupView::ProcessPurchase() {
    const Config::Product product = PromotionConfig().Products()[0];
    if (!PricedForTheStore(product)) return;
    // The popup may be gone when the purchase completes. The weak handle and the copied id let the
    // notification go out regardless.
    Engine::Handle<SingleProductPromoPopupView> self(this);
    const std::string id = PromotionConfig().Id();
    StorePurchase::Start(product, [self, id](const Config::Product& bought, const StorePurchase::Items&) {
        NotifyPurchased(id, bought);
        if (auto* popup = self.Get()) popup->Close();
    });
}

} // namespace Velmora::UI
