/*
 * Paints a wooden chest in two states, each into a fresh image that is returned by value. All
 * lengths are fractions of the image side, so the drawing scales with the size asked for. The
 * closed and open pictures share the helpers for the body and the lock plate and add their own
 * lid. Later strokes cover earlier ones, so the order of the calls decides what hides what.
 */
#include "Code/Graphics/ChestArt.h"

#include "Code/Graphics/Palette.h"
#include "Engine/Render/Paint/Painter.h"

namespace Velmora::Graphics {

using Engine::Color;
using Engine::Paint;
using Engine::Painter;
using Engine::Path;
using Engine::Vector2;

namespace {

const Color WOOD_LIGHT = Color::RGBA8(176, 104, 56);
const Color WOOD_DARK = Color::RGBA8(118, 62, 30);
const Color WOOD_SHADE = Color::RGBA8(92, 46, 22);

// The body spans 0.46 to 0.88 of the height; for a 100-pixel image that is 46 to 88. The lids and
// the coins are placed against that top edge, so moving it means moving them too.
void Body(Painter& p, float s) {
    const float x = s * 0.12f, y = s * 0.46f, w = s * 0.76f, h = s * 0.42f;
    Path body;
    body.AddRoundedRect(x, y, w, h, s * 0.05f);
    p.DropShadow(body, Color{0, 0, 0, 0.45f}, s * 0.04f, {0, s * 0.025f});
    p.Fill(body, Paint::Linear({0, y}, {0, y + h}, WOOD_LIGHT, WOOD_DARK));
    // Planks.
    for (int i = 1; i < 3; ++i) p.DrawLine({x + s * 0.02f, y + h * i / 3}, {x + w - s * 0.02f, y + h * i / 3}, s * 0.008f, WOOD_SHADE);
    // Gold bands down the sides.
    const Paint gold = Paint::Linear({0, y}, {0, y + h}, Palette::ACCENT_GOLD, Palette::ACCENT_GOLD_DARK);
    p.FillRoundedRect(x + w * 0.12f, y, w * 0.1f, h, s * 0.01f, gold);
    p.FillRoundedRect(x + w * 0.78f, y, w * 0.1f, h, s * 0.01f, gold);
    // The outline comes last so that it runs over the ends of the bands.
    p.StrokeRoundedRect(x, y, w, h, s * 0.05f, s * 0.014f, Palette::ACCENT_GOLD_DARK);
}

// `y` is the top edge of the plate, which is centred across the image. Call it after whatever the
// plate should sit on.
void Lock(Painter& p, float s, float y) {
    const float w = s * 0.14f, h = s * 0.16f, x = s * 0.5f - w / 2;
    p.FillRoundedRect(x, y, w, h, s * 0.02f, Paint::Linear({0, y}, {0, y + h}, Palette::ACCENT_CREAM, Palette::ACCENT_GOLD));
    p.StrokeRoundedRect(x, y, w, h, s * 0.02f, s * 0.008f, Palette::ACCENT_GOLD_DARK);
    p.FillCircle({s * 0.5f, y + h * 0.42f}, s * 0.022f, WOOD_SHADE);
    // The slot starts inside the round hole, just under its centre, so the two join into one
    // keyhole.
    p.FillRect(s * 0.5f - s * 0.009f, y + h * 0.45f, s * 0.018f, h * 0.32f, WOOD_SHADE);
}

} // namespace

Engine::Image ChestArt::Closed(int size) {
    Engine::Image image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size);
    Body(p, s);
    // The lid: a domed top over the body.
    const float x = s * 0.1f, y = s * 0.22f, w = s * 0.8f, h = s * 0.27f;
    Path lid;
    // The side walls stop at 45% of the lid's height from its top, and the curves use the box
    // corners as control points, which rounds the shoulders of the dome.
    lid.MoveTo({x, y + h}).LineTo({x, y + h * 0.45f}).QuadTo({x, y}, {x + w * 0.2f, y}).LineTo({x + w * 0.8f, y})
        .QuadTo({x + w, y}, {x + w, y + h * 0.45f}).LineTo({x + w, y + h}).Close();
    p.Fill(lid, Paint::Linear({0, y}, {0, y + h}, Color::RGBA8(196, 124, 68), WOOD_LIGHT));
    p.Stroke(lid, s * 0.014f, Palette::ACCENT_GOLD_DARK);
    const Paint gold = Paint::Linear({0, y}, {0, y + h}, Palette::ACCENT_GOLD, Palette::ACCENT_GOLD_DARK);
    p.FillRoundedRect(x + w * 0.13f, y + s * 0.01f, w * 0.09f, h - s * 0.01f, s * 0.01f, gold);
    p.FillRoundedRect(x + w * 0.78f, y + s * 0.01f, w * 0.09f, h - s * 0.01f, s * 0.01f, gold);
    // The strip runs from 0.46 to 0.51 of the height and so covers the join, where the lid ends at
    // 0.49 and the body starts at 0.46.
    p.FillRect(x, y + h - s * 0.03f, w, s * 0.05f, gold);
    Lock(p, s, y + h - s * 0.07f);
    return image;
}

Engine::Image ChestArt::Open(int size) {
    Engine::Image image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size);
    // Light from inside.
    p.FillEllipse({s * 0.5f, s * 0.4f}, s * 0.42f, s * 0.34f,
                  Paint::Radial({s * 0.5f, s * 0.44f}, {s * 0.42f, s * 0.34f},
                                {{0, Color{1, 0.95f, 0.7f, 0.95f}}, {1, Color{1, 0.9f, 0.5f, 0}}}));
    // The lid thrown back: a thin slab behind the body.
    p.FillRoundedRect(s * 0.12f, s * 0.2f, s * 0.76f, s * 0.12f, s * 0.04f, Paint::Linear({0, s * 0.2f}, {0, s * 0.32f}, WOOD_DARK, WOOD_LIGHT));
    p.StrokeRoundedRect(s * 0.12f, s * 0.2f, s * 0.76f, s * 0.12f, s * 0.04f, s * 0.012f, Palette::ACCENT_GOLD_DARK);
    // The inside, dark, with gold showing.
    p.FillRoundedRect(s * 0.14f, s * 0.38f, s * 0.72f, s * 0.12f, s * 0.03f, WOOD_SHADE);
    // The body is painted next and hides the coins below 0.46 of the height, so about their upper
    // halves show, like a heap behind the rim.
    for (int i = 0; i < 5; ++i) p.FillCircle({s * (0.28f + 0.11f * i), s * 0.45f}, s * 0.045f, Palette::ACCENT_GOLD);
    Body(p, s);
    Lock(p, s, s * 0.47f);
    return image;
}

} // namespace Velmora::Graphics
