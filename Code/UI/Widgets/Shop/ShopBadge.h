#pragma once
#include <string>

#include "Code/Config/Product.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The corner badge of a shop tile ("Most popular", "Best value", a percentage), placed under the badge
// parent when there is one, else under the tile, at the parent's origin.
class ShopBadge {
public:
    // Nothing for None; the badge's text is `text` when given, else the type's own caption.
    static Engine::UI::RectTransform* Place(Data::Product::ProductBadgeType type, const std::string& text,
                                            Engine::UI::RectTransform& tile, Engine::UI::RectTransform* parent);
};

} // namespace Velmora::UI
