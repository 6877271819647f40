#pragma once
#include "Code/UI/Views/PromoPopupView.h"
#include "Code/UI/Elements/LockableProductRenderer.h"
#include "Code/UI/Elements/ProductRenderer.h"

namespace Velmora::UI {

// A promotion of one product; it closes itself once the product is bought.
class SingleProductPromoPopupView : public PromoPopupView {
public:
    Elements::ProductRenderer* m_ProductRenderer = nullptr;
    void ProcessPurchase();
    static SingleProductPromoPopupView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const PromoPopupViewModel& model) override;
};

} // namespace Velmora::UI
