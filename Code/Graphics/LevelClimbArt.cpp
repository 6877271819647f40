/*
 * Makes a leafy shrub, a partly dissolved copy of such a picture, and a soft band of light.
 * Positions and patterns come from a hash of integers instead of a random generator, so the same
 * arguments give the same picture each time. The dissolve works on a finished image: calling it on
 * the same source with the same seed and a falling power makes the holes grow without jumping
 * about.
 */
#include "Code/Graphics/LevelClimbArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Code/Graphics/Palette.h"
#include "Engine/Render/Paint/Painter.h"

namespace Velmora::Graphics {

using Engine::Color;
using Engine::Paint;
using Engine::Painter;
using Engine::Path;
using Engine::Vector2;

namespace {

const Color LEAF_DARK = Color::RGBA8(34, 104, 58);
const Color LEAF_MID = Color::RGBA8(62, 150, 74);
const Color LEAF_LIGHT = Color::RGBA8(132, 204, 106);
const Color BERRY = Color::RGBA8(232, 96, 88);

// One pointed leaf from base along angle (radians) with the given length.
void Leaf(Painter& p, Vector2 base, float angle, float length, Color light, Color dark) {
    const Vector2 dir{std::cos(angle), std::sin(angle)};
    const Vector2 side{-dir.y, dir.x};
    // This is the offset of the control points, and the curve bulges only half as far: a leaf 100
    // long has them 36 out and is 36 wide in all.
    const float w = length * 0.36f;
    const Vector2 tip{base.x + dir.x * length, base.y + dir.y * length};
    const Vector2 mid{base.x + dir.x * length * 0.5f, base.y + dir.y * length * 0.5f};
    Path leaf;
    leaf.MoveTo(base)
        .QuadTo({mid.x + side.x * w, mid.y + side.y * w}, tip)
        .QuadTo({mid.x - side.x * w, mid.y - side.y * w}, base)
        .Close();
    // The gradient runs across the blade, not along it, so one half looks lit and the other
    // shaded.
    p.Fill(leaf, Paint::Linear({mid.x + side.x * w, mid.y + side.y * w}, {mid.x - side.x * w, mid.y - side.y * w}, light, dark));
    // The vein stops at 80% of the length, and the minimum of one pixel keeps it from vanishing on
    // tiny leaves.
    p.DrawLine(base, {base.x + dir.x * length * 0.8f, base.y + dir.y * length * 0.8f}, std::max(1.0f, length * 0.04f),
               dark.WithAlpha(0.7f));
}

// A small deterministic hash to place leaves and the dissolve's pattern.
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow by definition, so large or negative coordinates are
    // fine here. Signed multiplication would be undefined.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits divided by 65535 give a value from 0 to 1, both ends included.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth value noise in 0..1 over cells of `cell` pixels.
float Noise(float x, float y, float cell, int seed) {
    // `cell` must be above zero.
    const float fx = x / cell, fy = y / cell;
    // Rounding down, unlike a plain cast, keeps the position within the cell in 0..1 for negative
    // coordinates too.
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    // Smoothstep flattens the blend at the cell borders so that no creases show: 0.25 becomes
    // about 0.156, while 0.5 stays 0.5.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed), c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

} // namespace

Engine::Image LevelClimbArt::Shrub(int size, int variant) {
    Engine::Image image(size, size);
    Painter p(image);
    const float s = static_cast<float>(size);
    // A dark mound first, so no gap shows between the leaves.
    Path mound;
    mound.AddEllipse({s * 0.5f, s * 0.62f}, s * 0.36f, s * 0.28f);
    p.DropShadow(mound, Color{0, 0, 0, 0.35f}, s * 0.04f, {0, s * 0.03f});
    p.Fill(mound, Paint::Radial({s * 0.5f, s * 0.55f}, {s * 0.4f, s * 0.32f}, {{0, LEAF_MID}, {1, LEAF_DARK}}));
    // Leaves in rings from the back to the front, fanned upward, each shape its own spread.
    const int rings = 3;
    for (int ring = 0; ring < rings; ++ring) {
        // The rings hold 7, 6 and 5 leaves, and the leaves get shorter towards the front.
        const int count = 7 - ring;
        const float radius = s * (0.3f - 0.07f * static_cast<float>(ring));
        const float length = s * (0.3f - 0.04f * static_cast<float>(ring));
        for (int i = 0; i < count; ++i) {
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            // The jitter stays within 0.175 radians, about 10 degrees, either way.
            const float jitter = (Hash(i, ring, variant) - 0.5f) * 0.35f;
            // Angles run from pi to two pi, the upper half as y grows downwards; `t` of 0.5 points
            // straight up.
            const float angle = 3.14159f + t * 3.14159f + jitter;
            const Vector2 base{s * 0.5f + std::cos(angle) * radius * 0.35f, s * 0.66f + std::sin(angle) * radius * 0.2f};
            const Color light = ring == rings - 1 ? LEAF_LIGHT : LEAF_MID;
            // Length varies from 85% to 115%. The changed hash arguments keep it from following
            // the jitter of the angle.
            Leaf(p, base, angle, length * (0.85f + 0.3f * Hash(ring, i, variant + 7)), light, LEAF_DARK);
        }
    }
    // A few berries on top, placed by the shape.
    for (int i = 0; i < 2 + variant; ++i) {
        const Vector2 c{s * (0.3f + 0.4f * Hash(i, 3, variant + 11)), s * (0.4f + 0.22f * Hash(i, 5, variant + 13))};
        p.FillCircle(c, s * 0.035f, BERRY);
        p.FillCircle({c.x - s * 0.01f, c.y - s * 0.01f}, s * 0.012f, Color{1, 1, 1, 0.7f});
    }
    return image;
}

Engine::Image LevelClimbArt::Dissolved(const Engine::Image& shrub, float power, int seed) {
    // Works on a copy, so the source can be dissolved again at another power.
    Engine::Image image = shrub;
    power = std::clamp(power, 0.0f, 1.0f);
    if (power >= 1) return image;
    const float edge = 0.08f;
    // The coarse noise has about ten cells across the picture, 20 pixels each at a width of 200,
    // and never less than 4 pixels.
    const float cell = std::max(4.0f, static_cast<float>(shrub.Width()) / 10.0f);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            Engine::Pixel px = image.At(x, y);
            // Fully transparent pixels stay as they are.
            if (px.a == 0) continue;
            // Two octaves so the holes have ragged borders; mapped so power 0 clears every pixel.
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // The weights add up to 1 and the factor caps the noise at 0.92. At power 0.5, noise
            // of 0.5 or more is cleared, 0.42 to 0.5 becomes the rim, and the rest is unchanged.
            const float n = (Noise(fx, fy, cell, seed) * 0.7f + Noise(fx, fy, cell * 0.35f, seed + 1) * 0.3f) * (1 - edge);
            if (n >= power) {
                px.a = 0;
            } else if (n > power - edge) {
                // The burning rim: gold fading to the leaf colour inside.
                const float k = (n - (power - edge)) / edge;
                const Color gold = Palette::ACCENT_GOLD;
                px.r = static_cast<uint8_t>(std::lerp(static_cast<float>(px.r), gold.r * 255.0f, k));
                px.g = static_cast<uint8_t>(std::lerp(static_cast<float>(px.g), gold.g * 255.0f, k));
                // The blue is lifted for a paler glow and capped at 255, because a larger value
                // would not fit the byte.
                px.b = static_cast<uint8_t>(std::lerp(static_cast<float>(px.b), std::min(255.0f, gold.b * 255.0f + 80), k));
            }
            image.Set(x, y, px);
        }
    return image;
}

Engine::Image LevelClimbArt::ShineBand(int width, int height) {
    Engine::Image image(width, height);
    for (int x = 0; x < width; ++x) {
        // A band one pixel wide would divide by zero, so it takes the middle value.
        const float t = width > 1 ? static_cast<float>(x) / static_cast<float>(width - 1) : 0.5f;
        // The squared sine fades to nothing at both sides and peaks at 0.55 in the middle, an
        // alpha of 140; a quarter of the way in it is about 70.
        const float a = std::pow(std::sin(t * 3.14159f), 2.0f) * 0.55f;
        for (int y = 0; y < height; ++y) image.Set(x, y, {255, 255, 240, static_cast<uint8_t>(a * 255)});
    }
    return image;
}

} // namespace Velmora::Graphics
