#pragma once

namespace Velmora::UI {

class UIView;

// What opens the shop. The shop's own screen implements it and registers itself; until one is registered
// the common view builder has no shop to open.
class IShopViewOpener {
public:
    virtual ~IShopViewOpener() = default;
    virtual UIView* CreateShop() = 0;

    static void Register(IShopViewOpener* opener) { s_Opener = opener; }
    static void Unregister(IShopViewOpener* opener) {
        if (s_Opener == opener) s_Opener = nullptr;
    }
    static IShopViewOpener* Registered() { return s_Opener; }

private:
    static inline IShopViewOpener* s_Opener = nullptr;
};

} // namespace Velmora::UI
