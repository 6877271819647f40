#include "Code/UI/Widgets/Shop/ShopBadge.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"

namespace Velmora::UI {

using Data::Product::ProductBadgeType;
namespace Palette = Graphics::Palette;

Engine::UI::RectTransform* ShopBadge::Place(ProductBadgeType type, const std::string& text, Engine::UI::RectTransform& tile,
                                            Engine::UI::RectTransform* parent) {
    if (type == ProductBadgeType::None) return nullptr;
    std::string caption = text;
    Engine::Color color = Palette::ACCENT_CORAL;
    if (caption.empty()) {
        switch (type) {
        case ProductBadgeType::MostPopular: caption = "Most popular"; break;
        case ProductBadgeType::BestValue: caption = "Best value"; break;
        default: caption = "Bonus"; break;
        }
    }
    if (type == ProductBadgeType::BestValue) color = Palette::BUTTON_GREEN;
    const bool small = type == ProductBadgeType::PercentageSmall;
    auto* badge = ViewKit::Box("Badge", parent ? parent : &tile, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                               {small ? 170.0f : 240.0f, small ? 56.0f : 66.0f});
    badge->GetTransform().SetLocalPosition({0, 0, 0});
    ViewKit::Panel(badge, color, 28, true)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Text", badge), caption, small ? 28.0f : 32.0f, Palette::TEXT_LIGHT,
                  Engine::UI::TextAnchor::MiddleCenter, true);
    return badge;
}

} // namespace Velmora::UI
