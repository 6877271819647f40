#pragma once
#include "Code/UI/Views/PromoPopupView.h"
#include "Code/UI/Elements/LockableProductRenderer.h"
#include "Code/UI/Elements/ProductRenderer.h"

namespace Velmora::UI {

// A promotion of two products side by side; it stays open after a purchase, so the other can be bought.
class DoubleProductPromoPopupView : public PromoPopupView {
public:
    Elements::ProductRenderer* m_ProductRenderer1 = nullptr;
    Elements::ProductRenderer* m_ProductRenderer2 = nullptr;

    bool ProductPurchased(const Config::Product& product) const { return Promotion().IsProductPurchased(product); }
    void OnWantsPurchaseProduct1();
    void OnWantsPurchaseProduct2();
    void ProcessPurchase(Elements::ProductRenderer* renderer, const Config::Product& product);
    static DoubleProductPromoPopupView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const PromoPopupViewModel& model) override;
};

} // namespace Velmora::UI
