/*
 * Draws five small pictures for buttons and rewards, each into its own new image, with no state
 * kept between calls. The card pictures build a tilted outline with a shared helper, then lay down
 * shadow, fill, border and emblem in that order, since later paint covers earlier. Shapes are
 * sized as fractions of the icon side, but border widths and shadow offsets are plain pixels, so a
 * new icon size would leave those unchanged.
 */
#include "Code/Graphics/ConsumableIcons.h"

#include <numbers>

#include "Code/Graphics/CardIcons.h"
#include "Code/Graphics/Palette.h"
#include "Engine/Render/Paint/Painter.h"
#include "Engine/Render/Paint/Path.h"

namespace Velmora::Graphics {

namespace {
constexpr float S = ConsumableIcons::SIZE;
const Engine::Color SHADE = Engine::Color::RGBA8(0, 0, 0, 90);

// A card outline, rounded, of the card's proportions, standing at `centre` turned by `angle` radians.
Engine::Path CardShape(Engine::Vector2 centre, float height, float angle) {
    // Width follows from height: a card 100 pixels high is about 64.5 wide, with corners of about
    // 9. Turning about its own centre keeps the card in place whatever the angle.
    const float width = height / 1.55f;
    Engine::Path p;
    p.AddRoundedRect(centre.x - width / 2, centre.y - height / 2, width, height, width * 0.14f);
    return angle != 0 ? p.Rotated(angle, centre) : p;
}
} // namespace

Engine::Image ConsumableIcons::Undo() {
    Engine::Image image(SIZE, SIZE);
    Engine::Painter painter(image);
    const Engine::Vector2 centre{S * 0.56f, S * 0.54f};
    const float radius = S * 0.25f;
    const float pi = std::numbers::pi_v<float>;
    // From the top round the right side to the lower left, the head at the top pointing back (left).
    Engine::Path arc;
    // With y growing downwards, -pi/2 is the top and growing angles run clockwise; 0.72 pi, about
    // 130 degrees, lies at the lower left.
    arc.ArcTo(centre, radius, -pi * 0.5f, pi * 0.72f);
    // The head's flat side sits slightly right of where the arc starts, so the head overlaps the
    // end of the stroke and leaves no gap.
    const Engine::Vector2 top{centre.x + S * 0.02f, centre.y - radius};
    Engine::Path head;
    head.AddPolygon({{top.x - S * 0.22f, top.y}, {top.x, top.y - S * 0.15f}, {top.x, top.y + S * 0.15f}});
    painter.DropShadow(head, SHADE, 4, {0, 4});
    // The arc is a line with a width, not a filled shape, so its shadow is the same stroke moved 4
    // pixels down. It must be drawn before the cream stroke.
    painter.Stroke(arc.Translated({0, 4}), S * 0.12f, SHADE);
    painter.Stroke(arc, S * 0.12f, Palette::ACCENT_CREAM);
    painter.Fill(head, Palette::ACCENT_CREAM);
    return image;
}

Engine::Image ConsumableIcons::WildCard() {
    Engine::Image image(SIZE, SIZE);
    Engine::Painter painter(image);
    const Engine::Vector2 centre{S * 0.5f, S * 0.5f};
    Engine::Path card = CardShape(centre, S * 0.78f, 0.18f);
    painter.DropShadow(card, SHADE, 5, {0, 5});
    painter.Fill(card, Palette::CARD_CREAM);
    painter.Stroke(card, 3, Palette::CARD_BORDER);
    CardIcons::Star(painter, {centre.x + 1, centre.y + 1}, S * 0.22f, Palette::WILD_PINK);
    // The two small stars sit at nearly opposite offsets from the centre, one high on the left and
    // one low on the right.
    CardIcons::Star(painter, {centre.x - S * 0.12f, centre.y - S * 0.22f}, S * 0.07f, Palette::WILD_VIOLET);
    CardIcons::Star(painter, {centre.x + S * 0.13f, centre.y + S * 0.23f}, S * 0.07f, Palette::WILD_VIOLET);
    return image;
}

Engine::Image ConsumableIcons::Continue() {
    Engine::Image image(SIZE, SIZE);
    Engine::Painter painter(image);
    // List order is stacking order: the second card, centred at 0.52 of the width, lies over the
    // first at 0.36. The opposite tilts fan them out.
    for (const auto& [offset, angle] : {std::pair{-0.1f, -0.22f}, std::pair{0.06f, 0.12f}}) {
        Engine::Path card = CardShape({S * (0.46f + offset), S * 0.5f}, S * 0.66f, angle);
        painter.DropShadow(card, SHADE, 4, {0, 4});
        painter.Fill(card, Palette::BACK_BASE);
        painter.Stroke(card, 4, Palette::CARD_CREAM);
    }
    const Engine::Vector2 plus{S * 0.74f, S * 0.72f};
    // The badge is painted after both cards so that it stays on top. Its two crossing bars reach
    // 0.09 of the side from the middle, well inside the disc's radius of 0.17.
    painter.FillCircle(plus, S * 0.17f, Palette::BUTTON_GREEN);
    painter.StrokeCircle(plus, S * 0.17f, 4, Palette::CARD_CREAM);
    painter.FillRect(plus.x - S * 0.09f, plus.y - S * 0.025f, S * 0.18f, S * 0.05f, Palette::CARD_CREAM);
    painter.FillRect(plus.x - S * 0.025f, plus.y - S * 0.09f, S * 0.05f, S * 0.18f, Palette::CARD_CREAM);
    return image;
}

Engine::Image ConsumableIcons::RankCard() {
    Engine::Image image(SIZE, SIZE);
    Engine::Painter painter(image);
    const Engine::Vector2 centre{S * 0.5f, S * 0.5f};
    Engine::Path card = CardShape(centre, S * 0.8f, -0.12f);
    painter.DropShadow(card, SHADE, 5, {0, 5});
    painter.Fill(card, Palette::CARD_CREAM);
    painter.Stroke(card, 3, Palette::CARD_BORDER);
    Engine::TextStyle style;
    // The cast drops the fraction: 128 * 0.42 is 53.76, which gives size 53.
    style.size = static_cast<int>(S * 0.42f);
    style.weight = Engine::FontWeight::Bold;
    style.paint = Palette::GLYPH_RED;
    // The mark is drawn upright; only the card beneath it is tilted.
    painter.DrawText("?", centre, style);
    return image;
}

Engine::Image ConsumableIcons::TornadoCard() {
    Engine::Image image(SIZE, SIZE);
    Engine::Painter painter(image);
    const Engine::Vector2 centre{S * 0.5f, S * 0.5f};
    Engine::Path card = CardShape(centre, S * 0.8f, 0.12f);
    painter.DropShadow(card, SHADE, 5, {0, 5});
    painter.Fill(card, Palette::TORNADO_SKY);
    painter.Stroke(card, 3, Palette::CARD_CREAM);
    CardIcons::Tornado(painter, centre, S * 0.5f);
    return image;
}

} // namespace Velmora::Graphics
