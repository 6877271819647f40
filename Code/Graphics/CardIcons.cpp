/*
 * Draws small pictures, such as a padlock, a mill or a crown, as vector shapes on a Painter
 * supplied by the caller. Measures are fractions of the size arguments, apart from a few minimum
 * line widths, so one set of proportions serves small and large copies, and nothing is kept
 * between calls. The first group of pictures is placed around a centre point; the headgear stands
 * on a base point and grows upward, towards smaller y. Layers go on back to front, so later shapes
 * hide the open ends and joints of earlier ones.
 */
#include "Code/Graphics/CardIcons.h"

#include <cmath>
#include <numbers>

#include "Code/Graphics/Palette.h"

namespace Velmora::Graphics {

using Engine::Color;
using Engine::Paint;
using Engine::Painter;
using Engine::Path;
using Engine::Vector2;

namespace {
constexpr float PI = std::numbers::pi_v<float>;
// Scales the colour channels and leaves alpha alone. Nothing is clamped here, so keep k between 0
// and 1 to get a darker tone of the same hue.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Moves each channel the fraction k of its way to white and keeps alpha: a red of 0.4 with k =
// 0.35 becomes 0.4 + 0.6 × 0.35 = 0.61.
Color Tint(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }
} // namespace

// Walks points × 2 corners round c, alternating the outer and inner radius; 5 points give 10
// corners, 36 degrees apart. Since y grows downward, the start angle of -PI / 2 puts the first tip
// straight above c.
Path CardIcons::StarPath(Vector2 c, float outer, float innerRatio, int points) {
    Path p;
    for (int i = 0; i < points * 2; ++i) {
        // PI * i must come first, as a float product; i / points on its own would be an integer
        // division and give just 0 or 1.
        float a = -PI / 2 + PI * i / points;
        float r = (i % 2 == 0) ? outer : outer * innerRatio;
        Vector2 v{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        if (i == 0) p.MoveTo(v); else p.LineTo(v);
    }
    p.Close();
    return p;
}

// The ratio 0.47 is larger than the 0.382 of a regular pentagram, so the arms come out plumper.
void CardIcons::Star(Painter& painter, Vector2 c, float outer, const Paint& paint) {
    painter.Fill(StarPath(c, outer, 0.47f, 5), paint);
}

// The body reaches from 0.06 s above c to 0.5 s below it. The arch tops out at 0.45 s above c on
// its centre line, plus half its 0.13 s stroke, so about 0.515 s: a tight canvas needs slightly
// more than size / 2 there.
void CardIcons::Padlock(Painter& painter, Vector2 c, float size) {
    const float s = size;
    const float bodyW = 0.78f * s, bodyH = 0.56f * s;
    const float bodyX = c.x - bodyW / 2, bodyY = c.y - 0.06f * s;
    // Shackle: a thick arch behind the body.
    Path shackle;
    // Both legs run 0.04 s below the top edge of the body. The body is painted later and covers
    // their ends, so moving it ahead of the shackle would expose them.
    shackle.MoveTo({c.x - 0.25f * s, bodyY + 0.04f * s}).LineTo({c.x - 0.25f * s, c.y - 0.2f * s})
        .ArcTo({c.x, c.y - 0.2f * s}, 0.25f * s, PI, 2 * PI).LineTo({c.x + 0.25f * s, bodyY + 0.04f * s});
    painter.Stroke(shackle.Translated({0, 0.02f * s}), 0.13f * s, Color::RGBA8(0, 0, 0, 60));
    painter.Stroke(shackle, 0.13f * s, Paint::Linear({c.x - 0.3f * s, 0}, {c.x + 0.3f * s, 0},
        {{0, Color::RGBA8(150, 160, 172)}, {0.45f, Color::RGBA8(232, 236, 240)}, {1, Color::RGBA8(120, 130, 144)}}));
    // Body.
    Path body = Path().AddRoundedRect(bodyX, bodyY, bodyW, bodyH, 0.12f * s);
    painter.DropShadow(body, Color::RGBA8(0, 0, 0, 90), 0.06f * s, {0, 0.03f * s});
    painter.Fill(body, Paint::Linear({0, bodyY}, {0, bodyY + bodyH},
        {{0, Tint(Palette::ACCENT_GOLD, 0.35f)}, {0.5f, Palette::ACCENT_GOLD}, {1, Palette::ACCENT_GOLD_DARK}}));
    painter.StrokeRoundedRect(bodyX, bodyY, bodyW, bodyH, 0.12f * s, 0.025f * s, Shade(Palette::ACCENT_GOLD_DARK, 0.8f));
    // Keyhole.
    const Color hole = Color::RGBA8(70, 44, 20);
    painter.FillCircle({c.x, bodyY + bodyH * 0.42f}, 0.075f * s, hole);
    // The slot starts at 0.45 of the body height, just below the circle's centre at 0.42, and its
    // upper corners fall inside the circle, so the two shapes read as one hole.
    painter.FillPolygon({{c.x - 0.04f * s, bodyY + bodyH * 0.45f}, {c.x + 0.04f * s, bodyY + bodyH * 0.45f},
                         {c.x + 0.065f * s, bodyY + bodyH * 0.78f}, {c.x - 0.065f * s, bodyY + bodyH * 0.78f}}, hole);
}

// Builds the key upright around the origin, then turns it and moves it to c. The ring and the
// shaft overlap by 0.04 s, and both teeth start on the shaft's centre line, so no gap can open
// between the parts.
void CardIcons::Key(Painter& painter, Vector2 c, float size) {
    const float s = size;
    // The key lies diagonally: bow at the upper left, bit at the lower right.
    const float angle = PI / 4;
    Path shape;
    shape.AddCircle({0, -0.28f * s}, 0.2f * s);
    shape.AddRect(-0.055f * s, -0.12f * s, 0.11f * s, 0.6f * s);
    shape.AddRect(0.0f, 0.3f * s, 0.17f * s, 0.08f * s);
    shape.AddRect(0.0f, 0.42f * s, 0.13f * s, 0.07f * s);
    Path hole = Path().AddCircle({0, -0.28f * s}, 0.09f * s);
    // The turn is about the origin, so it has to come before the move to c. It takes the ring's
    // centre from (0, -0.28 s) to about (-0.2 s, -0.2 s), the upper left.
    Path placed = shape.Normalized().Rotated(-angle, {}).Translated(c);
    painter.DropShadow(placed, Color::RGBA8(0, 0, 0, 80), 0.05f * s, {0.02f * s, 0.03f * s});
    painter.Fill(placed, Paint::Linear({c.x - 0.4f * s, c.y - 0.4f * s}, {c.x + 0.4f * s, c.y + 0.4f * s},
        {{0, Tint(Palette::ACCENT_GOLD, 0.4f)}, {0.5f, Palette::ACCENT_GOLD}, {1, Palette::ACCENT_GOLD_DARK}}));
    painter.Stroke(placed, 0.02f * s, Shade(Palette::ACCENT_GOLD_DARK, 0.85f));
    // The hole is painted on, not cut out, and needs the same turn and move as the key to stay
    // centred in the ring. The smaller disc that follows leaves a brown rim 0.025 s wide.
    Path holePlaced = hole.Rotated(-angle, {}).Translated(c);
    painter.Fill(holePlaced, Color::RGBA8(120, 84, 36));
    painter.Fill(Path().AddCircle({0, -0.28f * s}, 0.065f * s).Rotated(-angle, {}).Translated(c), Palette::LOCK_STEEL);
}

void CardIcons::Tornado(Painter& painter, Vector2 c, float size) {
    const float s = size;
    // A funnel of stacked, offset swirls narrowing toward the ground.
    const int bands = 7;
    for (int i = 0; i < bands; ++i) {
        // Runs from 0 at the top band to exactly 1 at the bottom one, which needs at least two
        // bands. The half width shrinks from 0.42 s to 0.08 s on the way.
        const float t = static_cast<float>(i) / (bands - 1);
        const float y = c.y - 0.42f * s + t * 0.74f * s;
        const float rx = (0.42f - 0.34f * t) * s, ry = (0.07f - 0.03f * t) * s;
        // The sine bends the funnel to the right by up to 0.07 s at the middle band (t = 0.5) and
        // brings it back almost under c at the foot, since 3.2 is close to PI.
        const float x = c.x + std::sin(t * 3.2f) * 0.07f * s;
        const Color band = Color::Lerp(Color::RGBA8(240, 246, 252), Palette::TORNADO_SKY, t * 0.6f);
        painter.Stroke(Path().AddEllipse({x, y}, rx, ry), 0.055f * s, band);
    }
    // Dust at the foot.
    painter.FillEllipse({c.x + 0.04f * s, c.y + 0.4f * s}, 0.14f * s, 0.03f * s, Color::RGBA8(255, 255, 255, 120));
}

void CardIcons::Windmill(Painter& painter, Vector2 c, float size) {
    const float s = size;
    // Tower: a tapered white body with a dark cap and a door.
    const std::vector<Vector2> tower{{c.x - 0.08f * s, c.y - 0.02f * s}, {c.x + 0.08f * s, c.y - 0.02f * s},
                                     {c.x + 0.16f * s, c.y + 0.5f * s}, {c.x - 0.16f * s, c.y + 0.5f * s}};
    painter.DropShadow(Path().AddPolygon(tower), Color::RGBA8(0, 0, 0, 50), 0.03f * s, {0.01f * s, 0.01f * s});
    painter.FillPolygon(tower, Paint::Linear({c.x - 0.16f * s, 0}, {c.x + 0.16f * s, 0}, Color::RGBA8(252, 248, 238), Color::RGBA8(212, 198, 176)));
    painter.FillPolygon({{c.x - 0.11f * s, c.y - 0.02f * s}, {c.x, c.y - 0.14f * s}, {c.x + 0.11f * s, c.y - 0.02f * s}}, Color::RGBA8(150, 92, 70));
    painter.Fill(Path().MoveTo({c.x - 0.045f * s, c.y + 0.5f * s}).LineTo({c.x - 0.045f * s, c.y + 0.4f * s})
                     .ArcTo({c.x, c.y + 0.4f * s}, 0.045f * s, PI, 2 * PI).LineTo({c.x + 0.045f * s, c.y + 0.5f * s}).Close(),
                 Color::RGBA8(130, 88, 62));
    // Four latticed sails on wooden arms, turned a little so the mill reads as moving.
    for (int i = 0; i < 4; ++i) {
        // The sails stand at 20, 110, 200 and 290 degrees. A sail's outer corner is about 0.53 s
        // from c, yet with this turn the sail shapes stay within 0.47 s of it horizontally and
        // vertically; another angle changes that reach.
        const float a = PI / 9 + PI / 2 * i;
        const Vector2 along{std::cos(a), std::sin(a)}, side{-along.y, along.x};
        const float r0 = 0.08f * s, r1 = 0.5f * s, wdt = 0.17f * s;
        const Vector2 p0 = c + along * r0, p1 = c + along * r1;
        // One long edge lies on the arm and the sail widens outward from 0.75 to 1 times wdt.
        Path sail = Path().AddPolygon({p0, p1, p1 + side * wdt, p0 + side * (wdt * 0.75f)});
        painter.Fill(sail, (i % 2 == 0) ? Palette::ACCENT_CORAL : Tint(Palette::ACCENT_CORAL, 0.35f));
        for (int k = 1; k <= 3; ++k) {
            const float t = static_cast<float>(k) / 4;
            const Vector2 q = Vector2::Lerp(p0, p1, t);
            // The factor follows the sail's taper, so each slat ends on the slanted edge: halfway
            // out, t = 0.5 gives 0.875 × wdt.
            painter.DrawLine(q, q + side * (wdt * (0.75f + 0.25f * t)), 0.012f * s, Color::RGBA8(255, 255, 255, 190));
        }
        painter.DrawLine(p0 + side * (wdt * 0.5f), p1 + side * (wdt * 0.5f), 0.01f * s, Color::RGBA8(255, 255, 255, 150));
        painter.Stroke(sail, 0.014f * s, Color::RGBA8(120, 80, 58));
        // The arm goes on after the sail's outline to cover the edge they share.
        painter.DrawLine(c, p1, 0.035f * s, Color::RGBA8(110, 72, 52));
    }
    // The hub comes after the loop because it hides the inner ends of all four arms.
    painter.FillCircle(c, 0.05f * s, Color::RGBA8(110, 72, 52));
    painter.FillCircle(c, 0.022f * s, Palette::ACCENT_CREAM);
}

// The corners are listed for an arrow of size 1 pointing up, then scaled and moved to c. The
// outline adds 0.04 s on each side, so the height is about 1.08 × size.
void CardIcons::ShiftArrow(Painter& painter, Vector2 c, float size, bool up, Color color) {
    const float s = size;
    std::vector<Vector2> pts{{0, -0.5f}, {0.46f, 0.0f}, {0.17f, 0.0f}, {0.17f, 0.5f}, {-0.17f, 0.5f}, {-0.17f, 0.0f}, {-0.46f, 0.0f}};
    for (auto& p : pts) p = Vector2{c.x + p.x * s, c.y + p.y * s};
    // Mirrors the placed points about the line y = c.y, which sends the tip from c.y - 0.5 s to
    // c.y + 0.5 s and leaves x unchanged.
    if (!up)
        for (auto& p : pts) p.y = 2 * c.y - p.y;
    Path arrow = Path().AddPolygon(pts);
    painter.Stroke(arrow, 0.08f * s, color);
    painter.Fill(arrow, color);
}

namespace {
// Takes the absolute y of the light and dark ends, not a height, so callers pass positions worked
// out from their base point.
Paint GoldPaint(float top, float bottom) {
    return Paint::Linear({0, top}, {0, bottom}, {{0, Tint(Palette::ACCENT_GOLD, 0.45f)}, {0.55f, Palette::ACCENT_GOLD}, {1, Palette::ACCENT_GOLD_DARK}});
}
// Computed when the program's globals are initialised, so ACCENT_GOLD_DARK must already hold its
// value by then.
const Color GOLD_LINE = Shade(Palette::ACCENT_GOLD_DARK, 0.75f);
} // namespace

// The base point is the middle of the lower edge. The side tips lean out to 0.54 w from the
// middle, and the pearls rise 0.075 h above the points, so the drawing is larger than width ×
// height.
void CardIcons::Crown(Painter& painter, Vector2 base, float width, float height, Color jewel) {
    const float w = width, h = height, x0 = base.x - w / 2, x1 = base.x + w / 2, band = base.y - 0.3f * h;
    Path crown;
    crown.MoveTo({x0, base.y}).LineTo({x0 - 0.04f * w, base.y - 0.86f * h}).LineTo({base.x - 0.25f * w, band - 0.12f * h})
        .LineTo({base.x, base.y - h}).LineTo({base.x + 0.25f * w, band - 0.12f * h}).LineTo({x1 + 0.04f * w, base.y - 0.86f * h})
        .LineTo({x1, base.y}).Close();
    painter.DropShadow(crown, Color{0, 0, 0, 0.22f}, 0.05f * h, {0, 0.04f * h});
    painter.Fill(crown, GoldPaint(base.y - h, base.y));
    // The floor keeps the line visible on small crowns: at h = 40 the fraction gives 1.4, so 1.5
    // is used.
    painter.Stroke(crown, std::max(1.5f, 0.035f * h), GOLD_LINE);
    painter.FillRoundedRect(x0 - 0.02f * w, band, w * 1.04f, base.y - band, 0.06f * h, Shade(Palette::ACCENT_GOLD, 0.92f));
    painter.StrokeRoundedRect(x0 - 0.02f * w, band, w * 1.04f, base.y - band, 0.06f * h, std::max(1.5f, 0.03f * h), GOLD_LINE);
    for (Vector2 tip : {Vector2{x0 - 0.04f * w, base.y - 0.86f * h}, Vector2{base.x, base.y - h}, Vector2{x1 + 0.04f * w, base.y - 0.86f * h}}) {
        painter.FillCircle(tip, 0.075f * h, Palette::ACCENT_CREAM);
        painter.StrokeCircle(tip, 0.075f * h, std::max(1.2f, 0.025f * h), GOLD_LINE);
    }
    const float jy = (band + base.y) / 2;
    painter.FillCircle({base.x, jy}, 0.1f * h, jewel);
    painter.FillCircle({base.x - 0.3f * w, jy}, 0.065f * h, jewel);
    painter.FillCircle({base.x + 0.3f * w, jy}, 0.065f * h, jewel);
    painter.FillCircle({base.x - 0.03f * h, jy - 0.035f * h}, 0.03f * h, Color{1, 1, 1, 0.7f});
}

void CardIcons::Tiara(Painter& painter, Vector2 base, float width, float height, Color jewel) {
    const float w = width, h = height;
    // A diadem: a gold crescent beaded with pearls along its rim, a large oval jewel at its peak and a
    // pearl above it; no points, so it never reads as the king's crown.
    const Vector2 left{base.x - w / 2, base.y}, right{base.x + w / 2, base.y};
    Path band;
    // A quadratic curve rises half as high as its control point, so the rim peaks at 0.475 h and
    // the lower edge at 0.21 h; the crescent is 0.265 h thick in the middle and runs to a point at
    // both ends.
    band.MoveTo(left).QuadTo({base.x, base.y - 0.95f * h}, right).QuadTo({base.x, base.y - 0.42f * h}, left).Close();
    painter.DropShadow(band, Color{0, 0, 0, 0.22f}, 0.05f * h, {0, 0.04f * h});
    painter.Fill(band, GoldPaint(base.y - 0.6f * h, base.y));
    painter.Stroke(band, std::max(1.5f, 0.03f * h), GOLD_LINE);
    // Pearls along the outer rim (on the quadratic from left to right through its control point).
    for (int i = 1; i <= 7; ++i) {
        const float t = i / 8.0f;
        const float u = 1 - t;
        // Must use the same three points as the band's first curve, or the pearls leave the rim.
        // For i = 2 (t = 0.25) the pearl sits 0.25 w left of the middle and about 0.36 h above the
        // base.
        const Vector2 q{u * u * left.x + 2 * u * t * base.x + t * t * right.x, u * u * left.y + 2 * u * t * (base.y - 0.95f * h) + t * t * right.y};
        // t = 0.5 is the middle of the rim, where the large jewel goes, so six pearls remain.
        if (i == 4) continue;
        painter.FillCircle(q, 0.07f * h, Palette::ACCENT_CREAM);
        painter.StrokeCircle(q, 0.07f * h, std::max(1.0f, 0.02f * h), GOLD_LINE);
    }
    const Vector2 gem{base.x, base.y - 0.56f * h};
    painter.FillEllipse(gem, 0.2f * h, 0.26f * h, Palette::ACCENT_GOLD);
    painter.Stroke(Path().AddEllipse(gem, 0.2f * h, 0.26f * h), std::max(1.2f, 0.025f * h), GOLD_LINE);
    painter.FillEllipse(gem, 0.13f * h, 0.18f * h, jewel);
    painter.FillCircle({gem.x - 0.04f * h, gem.y - 0.07f * h}, 0.04f * h, Color{1, 1, 1, 0.75f});
    // This is the curve's control point, well above the rim. The pearl's lower edge at 0.86 h just
    // clears the jewel's setting, which ends at 0.82 h.
    const Vector2 top{base.x, base.y - 0.95f * h};
    painter.FillCircle(top, 0.09f * h, Palette::ACCENT_CREAM);
    painter.StrokeCircle(top, 0.09f * h, std::max(1.0f, 0.02f * h), GOLD_LINE);
}

void CardIcons::PlumedCap(Painter& painter, Vector2 base, float width, float height, Color cloth) {
    const float w = width, h = height;
    // A feather sweeping up and back from the brim, behind the cap.
    const Vector2 root{base.x + 0.22f * w, base.y - 0.36f * h};
    Path feather;
    // The tip ends 0.58 w right of the middle and exactly h above the base, making it the farthest
    // point of the cap's shapes. The root lies where the dome is painted afterwards, which hides
    // the quill's start.
    feather.MoveTo(root).CubicTo({root.x + 0.05f * w, root.y - 0.5f * h}, {root.x + 0.32f * w, root.y - 0.62f * h}, {root.x + 0.36f * w, root.y - 0.64f * h})
        .CubicTo({root.x + 0.28f * w, root.y - 0.42f * h}, {root.x + 0.18f * w, root.y - 0.12f * h}, {root.x + 0.06f * w, root.y + 0.04f * h}).Close();
    painter.DropShadow(feather, Color{0, 0, 0, 0.18f}, 0.04f * h, {0, 0.03f * h});
    painter.Fill(feather, Paint::Linear({root.x, root.y - 0.6f * h}, {root.x, root.y}, Palette::CARD_CREAM, Palette::ACCENT_CREAM));
    painter.Stroke(feather, std::max(1.2f, 0.025f * h), Shade(Palette::CARD_BORDER, 0.8f));
    painter.DrawLine(root + Vector2{0.03f * w, 0}, {root.x + 0.33f * w, root.y - 0.6f * h}, std::max(1.2f, 0.02f * h), Palette::ACCENT_GOLD_DARK);
    // The cap: a soft dome of the suit's colour on a gold brim.
    Path dome;
    // Both ends of the dome lie below the brim's top edge at 0.3 h, so the brim covers the slanted
    // closing line. Keep them under 0.3 h if the brim changes.
    dome.MoveTo({base.x - 0.5f * w, base.y - 0.22f * h}).CubicTo({base.x - 0.5f * w, base.y - 0.8f * h}, {base.x + 0.42f * w, base.y - 0.86f * h},
                                                                  {base.x + 0.5f * w, base.y - 0.26f * h}).Close();
    painter.DropShadow(dome, Color{0, 0, 0, 0.2f}, 0.05f * h, {0, 0.04f * h});
    painter.Fill(dome, Paint::Linear({0, base.y - 0.8f * h}, {0, base.y - 0.2f * h}, Tint(cloth, 0.25f), Shade(cloth, 0.85f)));
    painter.Stroke(dome, std::max(1.5f, 0.03f * h), Shade(cloth, 0.6f));
    Path brim = Path().AddRoundedRect(base.x - 0.54f * w, base.y - 0.3f * h, 1.08f * w, 0.3f * h, 0.12f * h);
    painter.Fill(brim, GoldPaint(base.y - 0.3f * h, base.y));
    painter.Stroke(brim, std::max(1.5f, 0.03f * h), GOLD_LINE);
    for (int i = -2; i <= 2; ++i) painter.FillCircle({base.x + i * 0.2f * w, base.y - 0.15f * h}, 0.045f * h, Palette::ACCENT_CREAM);
}

} // namespace Velmora::Graphics
