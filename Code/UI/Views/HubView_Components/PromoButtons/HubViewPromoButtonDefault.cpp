/*
 * Opens the promotion's popup on a press; without a promotion the press does nothing.
 */
#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButtonDefault.h"

#include "Code/UI/Views/PromoPopupView.h"

namespace Velmora::UI {

void HubViewPromoButtonDefault::UIEvent_OnPressed() {
    if (Promo) PromoPopupView::Create(*Promo);
}

} // namespace Velmora::UI
