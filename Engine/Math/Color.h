/*
 * Holds a colour as four floats, nominally 0 to 1 and opaque white by default, with conversions to
 * and from 8-bit channels.
 */
#pragma once
#include <cstdint>

namespace Velmora::Engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color RGBA8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color a, Color b, float t);
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    std::uint8_t R8() const { return To8(r); }
    std::uint8_t G8() const { return To8(g); }
    std::uint8_t B8() const { return To8(b); }
    std::uint8_t A8() const { return To8(a); }
    // Clamps first, then adds 0.5 so the truncating cast rounds to nearest: 0.5 gives 127.5 + 0.5
    // = 128, and 1.7 gives 255.
    static std::uint8_t To8(float v) { return static_cast<std::uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f); }
};

} // namespace Velmora::Engine
