/*
 * Paints the treasure map and the small pictures that go with it, each onto a new image returned
 * by value. The map is built in layers from the back: sea, waves, islands, palms, trail, cross and
 * compass, so moving a step changes what covers what. The stops place the islands, palms, trail
 * and cross; they are in the image's pixels and in travel order. Other sizes are fractions of the
 * image's dimensions.
 */
#include "Code/Graphics/TreasureMapArt.h"

#include <cmath>

#include "Code/Graphics/Palette.h"
#include "Engine/Render/Paint/Painter.h"

namespace Velmora::Graphics {

using Engine::Color;
using Engine::Paint;
using Engine::Painter;
using Engine::Path;
using Engine::Vector2;

namespace {

const Color SEA_LIGHT = Color::RGBA8(92, 178, 196);
const Color SEA_DEEP = Color::RGBA8(34, 98, 138);
const Color SAND = Color::RGBA8(240, 214, 158);
const Color SAND_SHADE = Color::RGBA8(214, 178, 112);
const Color GRASS = Color::RGBA8(110, 172, 96);
const Color GRASS_DARK = Color::RGBA8(72, 132, 74);
const Color TRAIL = Color::RGBA8(150, 70, 48);
const Color STONE = Color::RGBA8(150, 156, 164);
const Color STONE_DARK = Color::RGBA8(98, 104, 114);

// A soft-edged island: a sand ellipse with a grassy heart.
void Island(Painter& p, Vector2 c, float rx, float ry) {
    Path shore;
    shore.AddEllipse(c, rx * 1.08f, ry * 1.12f);
    // Painted first and slightly larger, so only a pale rim shows around the sand.
    p.Fill(shore, Color{1, 1, 1, 0.28f});
    p.FillEllipse(c, rx, ry, Paint::Linear({0, c.y - ry}, {0, c.y + ry}, SAND, SAND_SHADE));
    p.FillEllipse({c.x - rx * 0.05f, c.y - ry * 0.08f}, rx * 0.72f, ry * 0.66f,
                  Paint::Linear({0, c.y - ry}, {0, c.y + ry}, GRASS, GRASS_DARK));
}

void Palm(Painter& p, Vector2 base, float s) {
    p.DrawLine(base, {base.x + s * 0.15f, base.y - s}, s * 0.12f, Color::RGBA8(120, 78, 44));
    const Vector2 top{base.x + s * 0.15f, base.y - s};
    for (int i = 0; i < 5; ++i) {
        // The angles run from -2.6 to -0.4 radians, all above the horizontal as y grows downwards,
        // so the fronds fan out upwards; the added 0.12 lowers their tips.
        const float a = -2.6f + i * 0.55f;
        p.DrawLine(top, {top.x + std::cos(a) * s * 0.6f, top.y + std::sin(a) * s * 0.45f + s * 0.12f}, s * 0.14f, GRASS_DARK);
    }
}

void Wave(Painter& p, Vector2 c, float s) {
    Path w;
    w.MoveTo({c.x - s, c.y}).QuadTo({c.x - s * 0.5f, c.y - s * 0.5f}, {c.x, c.y}).QuadTo({c.x + s * 0.5f, c.y - s * 0.5f}, {c.x + s, c.y});
    p.Stroke(w, s * 0.18f, Color{1, 1, 1, 0.45f});
}

} // namespace

Engine::Image TreasureMapArt::Map(int width, int height, const std::vector<Vector2>& stops) {
    Engine::Image image(width, height);
    Painter p(image);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    p.FillRect(0, 0, w, h, Paint::Linear({0, 0}, {0, h}, SEA_DEEP, SEA_LIGHT));
    // The remainder visits four columns in the order 0, 3, 2, 1 while y moves steadily down, so
    // neighbouring rows do not line up. The fourteen waves run from 0.06 to 0.944 of the height.
    for (int i = 0; i < 14; ++i) Wave(p, {w * (0.08f + 0.29f * static_cast<float>((i * 7) % 4)), h * (0.06f + 0.068f * i)}, w * 0.025f);
    // The islands the trail crosses, one under every few stops.
    for (size_t i = 0; i < stops.size(); i += 2) {
        const Vector2 c = stops[i];
        // With an odd number of stops the last is paired with itself, and its island's radii are
        // just the margins, 0.14 of the width and 0.06 of the height. An empty list never enters
        // the loop, so the size minus one cannot wrap round.
        const Vector2 next = stops[std::min(i + 1, stops.size() - 1)];
        Island(p, {(c.x + next.x) / 2, (c.y + next.y) / 2}, std::abs(next.x - c.x) / 2 + w * 0.14f, std::abs(next.y - c.y) / 2 + h * 0.06f);
    }
    for (size_t i = 1; i < stops.size(); i += 3) Palm(p, {stops[i].x - w * 0.11f, stops[i].y + h * 0.02f}, w * 0.06f);
    // The trail: dashes along smooth curves from stop to stop.
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        const Vector2 a = stops[i], b = stops[i + 1];
        // The control point sits off the midpoint, at right angles to the leg, by 0.18 of its
        // length. From (0, 0) to (100, 0) it is (50, -18), and the curve rises 9 pixels at its
        // middle.
        const Vector2 mid{(a.x + b.x) / 2 + (b.y - a.y) * 0.18f, (a.y + b.y) / 2 - (b.x - a.x) * 0.18f};
        const int dashes = 9;
        for (int d = 0; d < dashes; ++d) {
            auto at = [&](float t) {
                const float u = 1 - t;
                return Vector2{u * u * a.x + 2 * u * t * mid.x + t * t * b.x, u * u * a.y + 2 * u * t * mid.y + t * t * b.y};
            };
            // Each dash covers 0.2 to 0.7 of its ninth of the leg, so dash and gap take equal
            // shares. The first starts at 0.022 and the last ends at 0.967, short of both stops.
            const float t0 = (d + 0.2f) / dashes, t1 = (d + 0.7f) / dashes;
            p.DrawLine(at(t0), at(t1), w * 0.012f, TRAIL);
        }
    }
    // The X that marks the spot, under the chest.
    const Vector2 x = stops.empty() ? Vector2{w / 2, h / 2} : stops.back();
    // With no stops the cross falls in the middle of the map, so an empty list still gives a
    // picture.
    const float r = w * 0.05f;
    p.DrawLine({x.x - r, x.y - r}, {x.x + r, x.y + r}, w * 0.018f, Palette::ACCENT_CORAL);
    p.DrawLine({x.x - r, x.y + r}, {x.x + r, x.y - r}, w * 0.018f, Palette::ACCENT_CORAL);
    // A compass rose in the corner.
    const Vector2 c{w * 0.86f, h * 0.9f};
    p.StrokeCircle(c, w * 0.07f, w * 0.006f, Palette::ACCENT_CREAM);
    p.FillPolygon({{c.x, c.y - w * 0.1f}, {c.x + w * 0.02f, c.y}, {c.x, c.y + w * 0.1f}, {c.x - w * 0.02f, c.y}}, Palette::ACCENT_CREAM);
    p.FillPolygon({{c.x - w * 0.1f, c.y}, {c.x, c.y - w * 0.02f}, {c.x + w * 0.1f, c.y}, {c.x, c.y + w * 0.02f}}, Color{1, 1, 1, 0.7f});
    return image;
}

Engine::Image TreasureMapArt::Icon(int size) {
    Engine::Image image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size);
    Path sheet;
    sheet.AddRoundedRect(s * 0.12f, s * 0.18f, s * 0.76f, s * 0.64f, s * 0.06f);
    p.DropShadow(sheet, Color{0, 0, 0, 0.4f}, s * 0.04f, {0, s * 0.02f});
    p.Fill(sheet, Paint::Linear({0, s * 0.18f}, {0, s * 0.82f}, SAND, SAND_SHADE));
    p.FillEllipse({s * 0.42f, s * 0.52f}, s * 0.2f, s * 0.14f, GRASS);
    // Each dash starts 0.12 further right and 0.07 higher than the one before; a fifth would start
    // at (0.70, 0.40), just under the middle of the cross.
    for (int d = 0; d < 4; ++d)
        p.DrawLine({s * (0.22f + d * 0.12f), s * (0.68f - d * 0.07f)}, {s * (0.28f + d * 0.12f), s * (0.65f - d * 0.07f)}, s * 0.03f, TRAIL);
    p.DrawLine({s * 0.64f, s * 0.3f}, {s * 0.76f, s * 0.42f}, s * 0.04f, Palette::ACCENT_CORAL);
    p.DrawLine({s * 0.64f, s * 0.42f}, {s * 0.76f, s * 0.3f}, s * 0.04f, Palette::ACCENT_CORAL);
    // The rolled ends.
    p.FillRoundedRect(s * 0.08f, s * 0.14f, s * 0.08f, s * 0.72f, s * 0.04f, SAND_SHADE);
    // Drawn after the sheet so the rolls hide its side edges, which fall at 0.12 and 0.88, in the
    // middle of each roll.
    p.FillRoundedRect(s * 0.84f, s * 0.14f, s * 0.08f, s * 0.72f, s * 0.04f, SAND_SHADE);
    return image;
}

Engine::Image TreasureMapArt::Stone(int size, bool lit) {
    Engine::Image image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size), c = s / 2;
    Path disc;
    disc.AddCircle({c, c}, s * 0.44f);
    p.DropShadow(disc, Color{0, 0, 0, 0.45f}, s * 0.05f, {0, s * 0.03f});
    // Only colours depend on the flag. The shapes are the same either way, so the two pictures can
    // replace each other without a jump.
    const Color top = lit ? Palette::ACCENT_GOLD : STONE;
    const Color bottom = lit ? Palette::ACCENT_GOLD_DARK : STONE_DARK;
    p.Fill(disc, Paint::Linear({0, s * 0.06f}, {0, s * 0.94f}, top, bottom));
    p.StrokeCircle({c, c}, s * 0.44f, s * 0.035f, lit ? Palette::ACCENT_CREAM : Color::RGBA8(190, 194, 200));
    p.StrokeCircle({c, c}, s * 0.34f, s * 0.015f, Color{1, 1, 1, 0.35f});
    return image;
}

Engine::Image TreasureMapArt::Tick(int size) {
    Engine::Image image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size);
    // The radius plus half the rim, 0.46 + 0.03, comes to 0.49 of the size, so the rim just fits
    // the image.
    p.FillCircle({s / 2, s / 2}, s * 0.46f, Palette::BUTTON_GREEN);
    p.StrokeCircle({s / 2, s / 2}, s * 0.46f, s * 0.06f, Color::White());
    Path tick;
    tick.MoveTo({s * 0.26f, s * 0.52f}).LineTo({s * 0.43f, s * 0.68f}).LineTo({s * 0.74f, s * 0.34f});
    p.Stroke(tick, s * 0.11f, Color::White());
    return image;
}

Engine::Image TreasureMapArt::Pointer(int size) {
    Engine::Image image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size);
    Path arrow;
    // Points left, with the tip at 0.06, and is symmetrical about the middle height; the head is
    // 0.72 tall and the shaft 0.32.
    arrow.MoveTo({s * 0.06f, s * 0.5f}).LineTo({s * 0.5f, s * 0.14f}).LineTo({s * 0.5f, s * 0.34f}).LineTo({s * 0.94f, s * 0.34f})
        .LineTo({s * 0.94f, s * 0.66f}).LineTo({s * 0.5f, s * 0.66f}).LineTo({s * 0.5f, s * 0.86f}).Close();
    p.DropShadow(arrow, Color{0, 0, 0, 0.45f}, s * 0.05f, {0, s * 0.03f});
    p.Fill(arrow, Paint::Linear({0, s * 0.14f}, {0, s * 0.86f}, Palette::ACCENT_CORAL, Color::RGBA8(206, 86, 62)));
    p.Stroke(arrow, s * 0.04f, Color::White());
    return image;
}

} // namespace Velmora::Graphics
