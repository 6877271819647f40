#pragma once
#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButton.h"

namespace Velmora::UI {

// The button every shelf template is made of; templates differ in look and name.
class HubViewPromoButtonDefault : public HubViewPromoButton {
public:
    void UIEvent_OnPressed() override;
};

} // namespace Velmora::UI
