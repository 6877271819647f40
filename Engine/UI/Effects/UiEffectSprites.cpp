/*
 * Builds white sprites from alpha formulas, and silhouettes from existing pixels. Get clamps the
 * size, looks in a static map and builds the picture on a miss; direct calls to Sparkle and
 * SoftDot bypass that map and build a new sprite each time. TrailStrip keeps a single shared
 * sprite of its own.
 */
#include "Engine/UI/Effects/UiEffectSprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Engine/UI/UiShapes.h"

namespace Velmora::Engine::UI {
namespace {
// Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t A8(float a) { return static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The size is passed on to the formula because a lambda must capture nothing to convert to a plain
// function pointer.
std::shared_ptr<UiSprite> WhiteWithAlpha(int w, int h, float (*alpha)(float, float, int), int size) {
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Centre of the pixel in -1..1.
            float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h * 2 - 1;
            px[(static_cast<size_t>(y) * w + x) * 4 + 3] = A8(alpha(u, v, size));
        }
    return UiSprite::FromPixels(w, h, std::move(px));
}
} // namespace

std::shared_ptr<UiSprite> UiEffectSprites::Get(Kind kind, int size) {
    // Clamped before the lookup, so sizes 1 and 4 share one entry.
    size = std::clamp(size, 4, 512);
    static std::map<std::pair<int, int>, std::shared_ptr<UiSprite>> cache;
    auto& slot = cache[{static_cast<int>(kind), size}];
    if (slot) return slot;
    switch (kind) {
    case Kind::SoftDot: slot = SoftDot(size); break;
    case Kind::Sparkle: slot = Sparkle(size); break;
    case Kind::Star: slot = UiShapes::Icon(IconKind::Star, size); break;
    case Kind::Coin: slot = UiShapes::Icon(IconKind::Coin, size); break;
    }
    return slot;
}

std::shared_ptr<UiSprite> UiEffectSprites::Sparkle(int size) {
    return WhiteWithAlpha(size, size, [](float u, float v, int n) {
        float r = std::sqrt(u * u + v * v);
        float px = 2.0f / n; // one pixel in -1..1 units
        // Two thin diamonds crossed: |u|·k + |v| < 1 tapers each ray to a point.
        float ray1 = 1 - (std::fabs(u) + std::fabs(v) * 7), ray2 = 1 - (std::fabs(v) + std::fabs(u) * 7);
        // The edge ramp is four pixels' worth wide: at n = 64, px is 0.03125, so a ray saturates
        // once its value reaches 0.125.
        float rays = std::max(ray1, ray2) / (px * 4);
        float glow = std::exp(-r * r * 10) * 0.75f;
        return std::max(std::clamp(rays, 0.0f, 1.0f) * (1 - r * 0.3f), glow);
    }, size);
}

std::shared_ptr<UiSprite> UiEffectSprites::SoftDot(int size) {
    return WhiteWithAlpha(size, size, [](float u, float v, int) {
        float r = std::sqrt(u * u + v * v);
        float a = std::clamp(1 - r, 0.0f, 1.0f);
        // Smoothstep: the slope is zero at the centre and at the rim, so neither shows a crease.
        return a * a * (3 - 2 * a);
    }, size);
}

std::shared_ptr<UiSprite> UiEffectSprites::TrailStrip() {
    static std::shared_ptr<UiSprite> strip = WhiteWithAlpha(4, 32, [](float, float v, int) {
        float d = 1 - std::fabs(v); // 1 in the middle, 0 at the edges
        // Saturates at d = 1/3, so the strip is opaque for |v| up to about 0.67.
        return std::clamp(d * 3.0f, 0.0f, 1.0f);
    }, 32);
    return strip;
}

std::shared_ptr<UiSprite> UiEffectSprites::Silhouette(const UiSprite& source) {
    std::vector<std::uint8_t> px = source.Pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
    return UiSprite::FromPixels(source.Width(), source.Height(), std::move(px), source.PixelsPerUnit(), source.Border());
}

} // namespace Velmora::Engine::UI
