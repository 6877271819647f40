/*
 * Creates a tile's product badge from the template found for its type, then sets its text and
 * position. It returns the badge's transform, or null when there is no badge to show.
 */
#include "Code/UI/Widgets/Shop/ShopBadge.h"

#include "Code/Data/Dictionaries/ProductBadgeAssetDictionary.h"
#include "Code/UI/Elements/ProductBadge.h"

namespace Velmora::UI {

using Config::ProductBadgeType;

Engine::UI::RectTransform* ShopBadge::Place(ProductBadgeType type, const std::string& text, Engine::UI::RectTransform& tile,
                                            Engine::UI::RectTransform* parent) {
    std::string badgeTemplate;
    if (type == ProductBadgeType::None || !Data::ProductBadgeAssetDictionary::ResolveBadgeForType(type, badgeTemplate)) return nullptr;
    Elements::ProductBadge* badge = Elements::ProductBadge::Instantiate(badgeTemplate, &tile);
    if (!badge) return nullptr;
    // An empty text leaves the template's own text in place.
    if (!text.empty()) badge->SetBadgeText(text);
    if (parent) {
        badge->Owner().SetParent(&parent->Owner(), false);
        badge->GetTransform().SetLocalScale({1, 1, 1});
    }
    // Comes after the move because a local position is relative to the parent: zeroed now, it
    // means the final parent's origin.
    badge->GetTransform().SetLocalPosition({0, 0, 0});
    return badge->Owner().GetComponent<Engine::UI::RectTransform>();
}

} // namespace Velmora::UI
