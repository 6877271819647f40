#include "Code/UI/Helpers/CommonViewBuilder.h"

#include "Code/UI/Helpers/IShopViewOpener.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

UIView* CommonViewBuilder::CreateShop() {
    IShopViewOpener* opener = IShopViewOpener::Registered();
    if (!opener) {
        Engine::Log::Info(NO_SHOP_LINE);
        return nullptr;
    }
    return opener->CreateShop();
}

} // namespace Velmora::UI
