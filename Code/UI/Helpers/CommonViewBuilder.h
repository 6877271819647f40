#pragma once

namespace Velmora::UI {

class UIView;

// Opens the views that many places open with the same set-up.
class CommonViewBuilder {
public:
    static constexpr const char* NO_SHOP_LINE = "[CommonViewBuilder] <color=yellow>no shop to open</color>";
    // The shop, through the registered shop opener; null (and an information line) while there is none.
    static UIView* CreateShop();
};

} // namespace Velmora::UI
