/*
 * Fills two product slots from the promotion's config and runs the purchase of whichever slot is
 * tapped. The template builds both slots, loading binds each one to a product and a handler, and
 * each handler passes its slot and product to one shared purchase routine. Slot and product are
 * paired by position, so slot 1 goes with index 0 and slot 2 with index 1 throughout.
 */
#include "Code/UI/Views/DoubleProductPromoPopupView.h"

#include "Code/UI/Animation/DoubleProductPromoPopupViewAnimator.h"
#include "Code/UI/Helpers/StorePurchase.h"
#include "Code/UI/Views/PromoPopupTemplate.h"

namespace Velmora::UI {

DoubleProductPromoPopupView* DoubleProductPromoPopupView::BuildTemplate(Engine::SceneObject& root) {
    root.AddComponent<DoubleProductPromoPopupViewAnimator>();
    PromoPopupTemplate t;
    auto* view = PromoPopupTemplate::Make<DoubleProductPromoPopupView>(root, 2, false, t);
    view->m_ProductRenderer1 = t.slots[0];
    view->m_ProductRenderer2 = t.slots[1];
    return view;
}

void DoubleProductPromoPopupView::OnViewLoaded(const PromoPopupViewModel& model) {
    PromoPopupView::OnViewLoaded(model);
    const auto& products = PromotionConfig().Products();
    // The tap handlers index 0 and 1 without a check of their own, so a promotion of another size
    // is refused here, before a handler is attached.
    if (products.size() != 2) throw std::runtime_error("invalid products collection");
    if (m_ProductRenderer1) {
        m_ProductRenderer1->SetProduct(products[0]);
        m_ProductRenderer1->OnWantsPurchase = Engine::WhileAlive(this, [this] { OnWantsPurchaseProduct1(); });
        m_ProductRenderer1->SetRenderPurchased(ProductPurchased(products[0]));
    }
    if (m_ProductRenderer2) {
        m_ProductRenderer2->SetProduct(products[1]);
        m_ProductRenderer2->OnWantsPurchase = Engine::WhileAlive(this, [this] { OnWantsPurchaseProduct2(); });
        m_ProductRenderer2->SetRenderPurchased(ProductPurchased(products[1]));
    }
}

void DoubleProductPromoPopupView::OnWantsPurchaseProduct1() { ProcessPurchase(m_ProductRenderer1, PromotionConfig().Products()[0]); }
void DoubleProductPromoPopupView::OnWantsPurchaseProduct2() { ProcessPurchase(m_ProductRenderer2, PromotionConfig().Products()[1]); }

void DoubleProductPromoPopupView::ProcessPurchase(Elements::ProductRenderer* renderer, const Config::Product& product) {
    if (!PricedForTheStore(product)) return;
    // The purchase may end after the view is gone, so the callback holds a handle and a copied id,
    // not the view.
    Engine::Handle<Elements::ProductRenderer> slot(renderer);
    const std::string id = PromotionConfig().Id();
    StorePurchase::Start(product, [slot, id](const Config::Product& bought, const StorePurchase::Items&) {
        // Reported before the slot is looked at, so the purchase still counts when there is no
        // slot left to mark.
        NotifyPurchased(id, bought);
        if (auto* s = slot.Get()) s->SetRenderPurchased(true);
    });
}

} // namespace Velmora::UI
