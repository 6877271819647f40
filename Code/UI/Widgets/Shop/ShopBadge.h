#pragma once
#include <string>

#include "Code/Config/Product.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The badge of a shop tile: the product badge dictionary's template for the type, copied under the tile,
// moved under the badge parent when there is one, at its parent's origin.
class ShopBadge {
public:
    // Nothing for None or a type without a template; the badge's text is `text` when given.
    static Engine::UI::RectTransform* Place(Config::ProductBadgeType type, const std::string& text,
                                            Engine::UI::RectTransform& tile, Engine::UI::RectTransform* parent);
};

} // namespace Velmora::UI
