#pragma once
#include <vector>

#include "Code/UI/Views/PromoPopupView.h"
#include "Code/UI/Elements/LockableProductRenderer.h"
#include "Code/UI/Elements/ProductRenderer.h"

namespace Velmora::UI {

// A promotion of tiers bought in order: each tier unlocks when the one before it is bought. It stays open
// after a purchase.
class TieredProductPromoPopupView : public PromoPopupView {
public:
    std::vector<Elements::LockableProductRenderer*> m_ProductRenderers;

    // Each tier's purchased state from the promotion; a tier after an unbought one is locked.
    void UpdateLockableStates();
    void ProcessPurchase(Elements::LockableProductRenderer* renderer, const Config::Product& product);

protected:
    void OnViewLoaded(const PromoPopupViewModel& model) override;
};

} // namespace Velmora::UI
