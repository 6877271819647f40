/*
 * Builds the consumable buttons from painted sprites and panels and hands the pieces to the
 * renderer that drives them. A look function picks shape, colour, icon and caption; BuildParts
 * turns that into a tree of rects under the given one and returns the pieces; Wire stores them in
 * the renderer's handles. Neither the count badge nor the price tag is hidden here: the renderer's
 * state update picks which one shows.
 */
#include "Code/UI/Elements/ConsumableRenderers/ConsumableButtonKit.h"

#include "Code/Graphics/ConsumableIcons.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Effects/UIShine.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI::Elements {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
// Sets the wide price tag's width and is also taken off the caption's width, so the two do not
// overlap.
constexpr float WIDE_PRICE_WIDTH = 210;

std::shared_ptr<UiSprite> CachedIcon(Engine::Image (*paint)()) {
    return ViewKit::PaintedSprite(Graphics::ConsumableIcons::SIZE, Graphics::ConsumableIcons::SIZE, paint);
}
} // namespace

ConsumableButtonKit::Look ConsumableButtonKit::UndoLook() {
    // The static asks for the icon on the first call only; later looks share the same sprite.
    static std::shared_ptr<UiSprite> icon = CachedIcon(&Graphics::ConsumableIcons::Undo);
    return Look{Shape::Round, Palette::BUTTON_BLUE, icon, {}};
}

ConsumableButtonKit::Look ConsumableButtonKit::WildcardLook() {
    static std::shared_ptr<UiSprite> icon = CachedIcon(&Graphics::ConsumableIcons::WildCard);
    return Look{Shape::Round, Palette::WILD_VIOLET, icon, {}};
}

ConsumableButtonKit::Look ConsumableButtonKit::ContinueLook(const std::string& caption) {
    static std::shared_ptr<UiSprite> icon = CachedIcon(&Graphics::ConsumableIcons::Continue);
    return Look{Shape::Wide, Palette::BUTTON_GREEN, icon, caption};
}

ConsumableButtonKit::Parts ConsumableButtonKit::BuildParts(RectTransform* rt, const Look& look) {
    Parts parts;
    // WildcardConsumableRenderer looks for this group on its root object and sets its alpha to dim
    // the whole button.
    rt->Owner().AddComponent<CanvasGroup>();
    // Radius, icon, caption and price sizes derive from this value, so the rect needs its final
    // size before the build; a later resize does not recompute them.
    const Vector2 size = rt->SizeDelta();
    const bool round = look.ButtonShape == Shape::Round;

    // The face: a raised rounded panel (its shadow margin insets the visible shape by about 30 units).
    auto* face = ViewKit::Fill("Face", rt);
    // A round face is really a rounded square: 200 units wide gives a radius of 48. A wide face
    // takes half its height, which makes the ends full half circles.
    const float radius = round ? size.x * 0.24f : size.y * 0.5f;
    Engine::UI::Image* faceImage = ViewKit::Panel(face, look.FaceColor, radius, true);
    parts.Button = face->Owner().AddComponent<Button>();
    parts.Button->SetTargetGraphic(faceImage);
    // The attention sweep lies on the face.
    face->Owner().AddComponent<UIShine>()->SetWidth(0.3f);
    auto* sheen = ViewKit::Box("Sheen", face, {0, 0.5f}, {1, 1}, {0.5f, 1}, {0, -30}, {-76, -34});
    // The sheen's corners are 28 units tighter than the face's, so 48 becomes 20. At a face radius
    // of 40 or less a fixed 12 is used, which keeps the result from reaching zero or below.
    ViewKit::Panel(sheen, Color{1, 1, 1, 0.15f}, radius > 40 ? radius - 28 : 12, false)->SetRaycastTarget(false);

    if (look.Icon) {
        const float iconSize = round ? size.y * 0.56f : size.y * 0.62f;
        auto* icon = round ? ViewKit::Centred("Icon", face, {0, 6}, {iconSize, iconSize})
                           : ViewKit::Box("Icon", face, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {44, 2}, {iconSize, iconSize});
        auto* image = icon->Owner().AddComponent<Engine::UI::Image>();
        image->SetSprite(look.Icon);
        image->SetRaycastTarget(false);
    }
    if (!look.Caption.empty()) {
        // The round caption starts 44 below the rect, just clear of the price tag, which reaches
        // 43 below (centre at 12, height 110). The wide one starts 12 units after the icon and
        // gives up room for the price: at size.y 200 it starts at 180 and is 430 narrower than the
        // face.
        auto* caption = round ? ViewKit::Box("Caption", rt, {0, 0}, {1, 0}, {0.5f, 1}, {0, -44}, {40, 56})
                              : ViewKit::Box("Caption", face, {0, 0}, {1, 1}, {0, 0.5f}, {56 + size.y * 0.62f, 2},
                                             {-(56 + size.y * 0.62f) - WIDE_PRICE_WIDTH - 40, -40});
        Label* text = ViewKit::Text(caption, look.Caption, round ? 40 : 54, Palette::TEXT_LIGHT,
                                    round ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft, true);
        text->SetWordWrapping(false);
        text->SetAutoSize(true);
        text->SetFontSizeRange(28, round ? 40 : 54);
    }

    // The owned count: a cream badge on the top right corner.
    const float badge = round ? 76 : 84;
    auto* count = ViewKit::Box("ConsumableState", rt, {1, 1}, {1, 1}, {0.5f, 0.5f}, round ? Vector2{-22, -22} : Vector2{-40, -22},
                               {badge + 40, badge + 40});
    ViewKit::Panel(count, Palette::ACCENT_CREAM, badge * 0.5f, true)->SetRaycastTarget(false);
    auto* countText = ViewKit::Fill("Count", count);
    // The zero stands until RenderConsumable writes the count. Long numbers shrink to fit, on a
    // round button between 22.8 and 42.56.
    parts.Count = ViewKit::Text(countText, "0", badge * 0.56f, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    parts.Count->SetWordWrapping(false);
    parts.Count->SetAutoSize(true);
    parts.Count->SetFontSizeRange(badge * 0.3f, badge * 0.56f);
    parts.Consumable = &count->Owner();

    // The price: a gold tag across the bottom edge (round) or on the pill's right (wide), coin and number.
    RectTransform* price = round ? ViewKit::Box("PurchasableState", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 12},
                                                {size.x + 36, 110})
                                 : ViewKit::Box("PurchasableState", face, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-46, 2},
                                                {WIDE_PRICE_WIDTH, size.y - 84});
    ViewKit::Panel(price, round ? Palette::ACCENT_GOLD : Color{0, 0, 0, 0.2f}, round ? 26 : (size.y - 84) * 0.5f, round)
        ->SetRaycastTarget(false);
    auto* coin = ViewKit::Box("Coin", price, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {round ? 34.0f : 14.0f, 1}, {50, 50});
    parts.Coin = coin->Owner().AddComponent<Engine::UI::Image>();
    parts.Coin->SetSprite(UiShapes::Icon(IconKind::Coin, 64, Palette::ACCENT_GOLD));
    parts.Coin->SetRaycastTarget(false);
    // The number sits right of the tag's middle, by 22 or 26 units, to leave room for the coin on
    // the left.
    auto* costText = round ? ViewKit::Box("Cost", price, {0, 0}, {1, 1}, {0.5f, 0.5f}, {22, 1}, {-100, -40})
                           : ViewKit::Box("Cost", price, {0, 0}, {1, 1}, {0.5f, 0.5f}, {26, 1}, {-76, -10});
    parts.Cost = ViewKit::Text(costText, "0", round ? 42 : 50, round ? Palette::TEXT_DARK : Palette::TEXT_LIGHT,
                               TextAnchor::MiddleCenter, true);
    parts.Cost->SetWordWrapping(false);
    parts.Cost->SetAutoSize(true);
    parts.Cost->SetFontSizeRange(24, round ? 42 : 50);
    parts.Purchasable = &price->Owner();
    return parts;
}

// Fills the handles that UIConsumableRenderer draws through, and must run before the object
// becomes active, because the creation step connects the click and renders the state. The button
// has to be given explicitly: it sits on the face child, where the renderer's lookup on its own
// object would not find it.
void ConsumableButtonKit::Wire(UIConsumableRenderer& renderer, const Parts& parts) {
    renderer.m_ConsumableButton.Reset(parts.Button);
    renderer.m_RenderStateConsumable.Reset(parts.Consumable);
    renderer.m_LabelConsumableCount.Reset(parts.Count);
    renderer.m_RenderStatePurchasable.Reset(parts.Purchasable);
    renderer.m_LabelPurchasableCost.Reset(parts.Cost);
    renderer.m_IconPurchasableCoin.Reset(parts.Coin);
}

} // namespace Velmora::UI::Elements
