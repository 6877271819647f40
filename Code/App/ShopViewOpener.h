#pragma once
#include "Code/UI/Helpers/IShopViewOpener.h"

namespace Velmora {

// Opens the shop with every tile of the shop configuration in file order, then one promotion tile per
// promotion the promotion manager reports available and whose popup can be opened.
class ShopViewOpener : public UI::IShopViewOpener {
public:
    UI::UIView* CreateShop() override;
};

} // namespace Velmora
