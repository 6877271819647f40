/*
 * Paints panels and icons as RGBA pixels from signed distance functions, which are negative inside
 * a shape and positive outside. Paint turns each distance into coverage and blends one colour over
 * the buffer, so pictures are built in layers from back to front. The public functions mostly
 * return sprites holding a painter closure, and the pixel functions run when that closure is
 * called. Two static maps share sprites: icons are kept for good, while shared panels last only as
 * long as someone holds them.
 */
#include "Engine/UI/UiShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "Engine/Math/Mathf.h"

namespace Velmora::Engine::UI {
namespace {
using Sdf = std::function<float(Vector2)>;

// Folds the point into one quadrant and measures from the centre of the corner arc. With half {10,
// 10} and r 4, point (10, 0) gives q (4, -6) and distance 0, on the edge; the centre gives -6 - 4
// = -10.
float SdRoundBox(Vector2 p, Vector2 half, float r) {
    Vector2 q{std::fabs(p.x) - half.x + r, std::fabs(p.y) - half.y + r};
    Vector2 m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return m.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float SdSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 pa = p - a, ba = b - a;
    // Clamping keeps the nearest point between the two ends, which rounds the stroke's caps. The
    // small floor avoids dividing by zero when both ends coincide.
    float h = Mathf::Clamp01(Vector2::Dot(pa, ba) / std::max(1e-6f, Vector2::Dot(ba, ba)));
    return (pa - ba * h).Length();
}

// Keeps the smallest squared distance to an edge and takes the root once at the end. Needs at
// least one point, and neighbouring points must differ because each edge is divided by its squared
// length.
float SdPolygon(Vector2 p, const std::vector<Vector2>& v) {
    float d = Vector2::Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        Vector2 b = w - e * Mathf::Clamp01(Vector2::Dot(w, e) / Vector2::Dot(e, e));
        d = std::min(d, Vector2::Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        // Each edge crossed by a horizontal ray from the point flips the sign, so an odd number of
        // crossings means inside.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// One-pixel ramp centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float d) { return Mathf::Clamp01(0.5f - d); }

// Composites `color` with coverage from `sdf` over the buffer (source-over, straight alpha).
void Paint(std::vector<std::uint8_t>& px, int w, int h, Color color, const Sdf& sdf, float softness = 0) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Vector2 p{x + 0.5f, y + 0.5f};
            float d = sdf(p);
            // The soft ramp runs outwards from the edge: with softness 8, coverage is 1 at
            // distance -0.5, 0.5 at 3.5 and 0 at 7.5.
            float cov = softness > 0 ? Mathf::Clamp01(1 - Mathf::SmoothStep(0, 1, (d + 0.5f) / softness)) : Coverage(d);
            float sa = color.a * cov;
            if (sa <= 0) continue;
            std::uint8_t* o = &px[(static_cast<size_t>(y) * w + x) * 4];
            float da = o[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            auto mix = [&](float s, std::uint8_t dch) {
                // Dividing by the resulting alpha keeps colours straight: white at half coverage
                // over an empty pixel stays full white with alpha 0.5, not grey.
                return oa > 0 ? (s * sa + dch / 255.0f * da * (1 - sa)) / oa : 0.0f;
            };
            o[0] = Color::To8(mix(color.r, o[0]));
            o[1] = Color::To8(mix(color.g, o[1]));
            o[2] = Color::To8(mix(color.b, o[2]));
            o[3] = Color::To8(oa);
        }
}
} // namespace

std::shared_ptr<UiSprite> UiShapes::RoundedPanel(int width, int height, float radius, Color fill) {
    PanelStyle s;
    s.width = width;
    s.height = height;
    s.radius = radius;
    s.fill = fill;
    return RoundedPanel(s);
}

namespace {
std::vector<std::uint8_t> RoundedPanelPixels(const UiShapes::PanelStyle& st) {
    int w = std::max(4, st.width), h = std::max(4, st.height);
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    // Room for the shadow on every side, which shrinks the panel itself: blur 8 and offset 4 take
    // 12 pixels, so a 96-pixel width leaves a half width of 36.
    float margin = st.shadow.a > 0 ? st.shadowBlur + std::fabs(st.shadowOffsetY) : 0;
    Vector2 half{w / 2.0f - margin, h / 2.0f - margin};
    float r = std::min({st.radius, half.x, half.y});
    Vector2 c{w / 2.0f, h / 2.0f};
    if (st.shadow.a > 0) {
        Vector2 sc = c + Vector2{0, st.shadowOffsetY};
        Paint(px, w, h, st.shadow, [&](Vector2 p) { return SdRoundBox(p - sc, half, r); }, std::max(1.0f, st.shadowBlur));
    }
    if (st.borderWidth > 0 && st.border.a > 0) {
        // The border is the whole shape in the border colour with an inset fill painted over it.
        // The inner radius shrinks by the border width to keep both arcs concentric: 24 with a
        // border of 2 gives 22.
        Paint(px, w, h, st.border, [&](Vector2 p) { return SdRoundBox(p - c, half, r); });
        float bw = st.borderWidth;
        Paint(px, w, h, st.fill, [&](Vector2 p) {
            return SdRoundBox(p - c, {half.x - bw, half.y - bw}, std::max(0.0f, r - bw));
        });
    } else {
        Paint(px, w, h, st.fill, [&](Vector2 p) { return SdRoundBox(p - c, half, r); });
    }
    return px;
}
} // namespace

// Painted when first drawn; a panel that is never shown costs no pixels.
std::shared_ptr<UiSprite> UiShapes::RoundedPanel(const PanelStyle& st) {
    // Size, margin and radius follow the same formulas as RoundedPanelPixels, because the sprite
    // needs its size and border before anything is painted. Change both together.
    int w = std::max(4, st.width), h = std::max(4, st.height);
    float margin = st.shadow.a > 0 ? st.shadowBlur + std::fabs(st.shadowOffsetY) : 0;
    float r = std::min({st.radius, w / 2.0f - margin, h / 2.0f - margin});
    float b = std::ceil(r + margin + 1);
    // Leaves at least two pixels between opposite borders to stretch. A plain 96-pixel panel of
    // radius 24 gets a border of 25, well under the limit of 47.
    b = std::min({b, w / 2.0f - 1, h / 2.0f - 1});
    // The style is captured by value, since the painter can run after the caller's style is gone.
    return UiSprite::Painted(w, h, [st] { return RoundedPanelPixels(st); }, 100.0f, Vector4{b, b, b, b});
}

std::shared_ptr<UiSprite> UiShapes::SharedRoundedPanel(const PanelStyle& st) {
    // Every field of PanelStyle must be in the key; a field left out would let panels that differ
    // only in it share one sprite.
    auto key = [](const PanelStyle& p) {
        return std::make_tuple(p.width, p.height, p.radius, p.fill.r, p.fill.g, p.fill.b, p.fill.a, p.border.r,
                               p.border.g, p.border.b, p.border.a, p.borderWidth, p.shadow.r, p.shadow.g, p.shadow.b,
                               p.shadow.a, p.shadowBlur, p.shadowOffsetY);
    };
    static std::map<decltype(key(st)), std::weak_ptr<UiSprite>> alive;
    // A new or expired slot locks to null and is then filled with a fresh sprite.
    std::weak_ptr<UiSprite>& slot = alive[key(st)];
    if (auto sprite = slot.lock()) return sprite;
    auto sprite = RoundedPanel(st);
    slot = sprite;
    return sprite;
}

std::shared_ptr<UiSprite> UiShapes::Icon(IconKind kind, int size, Color color) {
    // Icons are painted once per look and shared: every screen that shows a heart of a size uses one sprite.
    static std::map<std::tuple<int, int, std::uint32_t>, std::shared_ptr<UiSprite>> painted;
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Colours are compared at 8 bits per channel, so two that round to the same bytes share the
    // sprite painted for the first.
    const std::tuple<int, int, std::uint32_t> key{static_cast<int>(kind), size,
                                                  channel(color.r) << 24 | channel(color.g) << 16 | channel(color.b) << 8 | channel(color.a)};
    std::shared_ptr<UiSprite>& sprite = painted[key];
    if (!sprite) sprite = PaintIcon(kind, size, color);
    return sprite;
}

namespace {
std::vector<std::uint8_t> IconPixels(IconKind kind, int size, Color color) {
    int n = std::max(8, size);
    float s = static_cast<float>(n);
    std::vector<std::uint8_t> px(static_cast<size_t>(n) * n * 4, 0);
    Vector2 c{s / 2, s / 2};
    // Stroke width follows the size with a floor for small icons: 32 pixels give 3.84, while 8
    // would give 0.96 and get 1.5.
    float stroke = std::max(1.5f, s * 0.12f);
    // Coordinates: fractions of the size, y down (texture rows).
    auto P = [&](float x, float y) { return Vector2{x * s, y * s}; };
    // Returns the distance to the nearest segment less half the stroke, so segments merge into one
    // shape and overlaps are not blended twice. The closure owns its copy of the segments.
    auto strokeOf = [&](std::vector<std::pair<Vector2, Vector2>> segs) {
        return [segs, stroke](Vector2 p) {
            float d = 1e9f;
            for (auto& [a, b] : segs) d = std::min(d, SdSegment(p, a, b));
            return d - stroke / 2;
        };
    };
    switch (kind) {
    case IconKind::Circle:
        // The radius stops one pixel short of the picture's edge, leaving room for the smoothed
        // rim.
        Paint(px, n, n, color, [&](Vector2 p) { return (p - c).Length() - (s / 2 - 1); });
        break;
    case IconKind::Check:
        Paint(px, n, n, color, strokeOf({{P(0.18f, 0.52f), P(0.40f, 0.74f)}, {P(0.40f, 0.74f), P(0.82f, 0.28f)}}));
        break;
    case IconKind::ArrowLeft:
    case IconKind::ArrowRight:
    case IconKind::ArrowUp:
    case IconKind::ArrowDown: {
        // A chevron pointing right, turned for the other directions.
        std::vector<std::pair<Vector2, Vector2>> segs = {{P(0.36f, 0.18f), P(0.68f, 0.5f)}, {P(0.68f, 0.5f), P(0.36f, 0.82f)}};
        for (auto& sg : segs)
            for (Vector2* v : {&sg.first, &sg.second}) {
                // Turns each point about the centre. The tip lies at (0.18, 0) of the size;
                // ArrowUp makes it (0, -0.18), which is upwards because rows grow down.
                Vector2 d = *v - c;
                if (kind == IconKind::ArrowLeft) d = {-d.x, d.y};
                else if (kind == IconKind::ArrowUp) d = {d.y, -d.x};
                else if (kind == IconKind::ArrowDown) d = {-d.y, d.x};
                *v = c + d;
            }
        Paint(px, n, n, color, strokeOf(segs));
        break;
    }
    case IconKind::Close:
        Paint(px, n, n, color, strokeOf({{P(0.24f, 0.24f), P(0.76f, 0.76f)}, {P(0.76f, 0.24f), P(0.24f, 0.76f)}}));
        break;
    case IconKind::Plus:
        Paint(px, n, n, color, strokeOf({{P(0.5f, 0.2f), P(0.5f, 0.8f)}, {P(0.2f, 0.5f), P(0.8f, 0.5f)}}));
        break;
    case IconKind::Star: {
        std::vector<Vector2> pts;
        for (int i = 0; i < 10; ++i) {
            // Starts at the top and steps 36 degrees, alternating outer and inner radius. The
            // small shift down centres the star: at size 100 the top point is at row 6 and the
            // lowest at about 91.
            float a = -Mathf::PI / 2 + i * Mathf::PI / 5;
            float rr = (i % 2 == 0 ? 0.47f : 0.2f) * s;
            pts.push_back(c + Vector2{std::cos(a) * rr, std::sin(a) * rr + s * 0.03f});
        }
        Paint(px, n, n, color, [pts](Vector2 p) { return SdPolygon(p, pts); });
        break;
    }
    case IconKind::Heart: {
        float r = s * 0.22f;
        Vector2 l = P(0.31f, 0.36f), rc = P(0.69f, 0.36f);
        std::vector<Vector2> tri = {P(0.11f, 0.42f), P(0.89f, 0.42f), P(0.5f, 0.86f)};
        Paint(px, n, n, color, [=](Vector2 p) {
            // The minimum of the distances unites two round lobes and a downward triangle into one
            // shape, painted in a single pass.
            return std::min({(p - l).Length() - r, (p - rc).Length() - r, SdPolygon(p, tri)});
        });
        break;
    }
    case IconKind::Coin: {
        // Multiplying by the colour tints all three tones; white leaves them as they are.
        Color rim = Color::RGBA8(196, 134, 20) * color;
        Color face = Color::RGBA8(255, 200, 56) * color;
        Color shine = Color::RGBA8(255, 236, 150) * color;
        Paint(px, n, n, rim, [&](Vector2 p) { return (p - c).Length() - (s / 2 - 1); });
        Paint(px, n, n, face, [&](Vector2 p) { return (p - c).Length() - (s * 0.38f); });
        Paint(px, n, n, rim, strokeOf({{P(0.5f, 0.32f), P(0.5f, 0.68f)}}));
        Paint(px, n, n, shine, [&](Vector2 p) { return (p - P(0.36f, 0.33f)).Length() - s * 0.06f; });
        break;
    }
    }
    return px;
}
} // namespace

// Painted when first drawn, like the panels.
std::shared_ptr<UiSprite> UiShapes::PaintIcon(IconKind kind, int size, Color color) {
    // Must use the same minimum as IconPixels, so the painted buffer matches the sprite's size.
    int n = std::max(8, size);
    return UiSprite::Painted(n, n, [kind, size, color] { return IconPixels(kind, size, color); });
}

} // namespace Velmora::Engine::UI
