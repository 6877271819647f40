#pragma once
// The rasteriser's per-pixel arithmetic: target layouts, texel swizzles and straight-alpha blends in integer
// lanes. Internal to Engine/Render/Raster.
#include <cstdint>

#include "Engine/Render/Raster/Rasteriser.h"

namespace Velmora::Engine::Raster::Detail {

// A target layout checked once per call. `alphaShift` is the alpha byte, or the spare byte when the target
// has none; `spareFill` is 0xFF there in that case (ORed into every pixel written), else 0.
struct Layout {
    enum class Kind { Rgba, Bgra, Other };
    int redShift = 0, greenShift = 8, blueShift = 16, alphaShift = 24;
    std::uint32_t alphaMask = 0xFF000000u;
    std::uint32_t spareFill = 0;
    Kind kind = Kind::Rgba;
};

// False when the layout does not name four different bytes.
inline bool Resolve(const PixelLayout& in, Layout& out) {
    auto byteShift = [](int s) { return s >= 0 && s <= 24 && s % 8 == 0; };
    if (!byteShift(in.redShift) || !byteShift(in.greenShift) || !byteShift(in.blueShift)) return false;
    unsigned used = (1u << (in.redShift / 8)) | (1u << (in.greenShift / 8)) | (1u << (in.blueShift / 8));
    if (used != ((1u << (in.redShift / 8)) ^ (1u << (in.greenShift / 8)) ^ (1u << (in.blueShift / 8)))) return false;
    int alpha = in.alphaShift;
    bool spare = alpha < 0;
    if (spare) {
        for (int b = 0; b < 4; ++b)
            if (!(used & (1u << b))) alpha = b * 8;
    } else if (!byteShift(alpha) || (used & (1u << (alpha / 8)))) {
        return false;
    }
    out.redShift = in.redShift;
    out.greenShift = in.greenShift;
    out.blueShift = in.blueShift;
    out.alphaShift = alpha;
    out.alphaMask = 0xFFu << alpha;
    out.spareFill = spare ? out.alphaMask : 0;
    if (in.redShift == 0 && in.greenShift == 8 && in.blueShift == 16)
        out.kind = Layout::Kind::Rgba;
    else if (in.redShift == 16 && in.greenShift == 8 && in.blueShift == 0)
        out.kind = Layout::Kind::Bgra;
    else
        out.kind = Layout::Kind::Other;
    return true;
}

// Texel (blue in byte 0, green 1, red 2, alpha 3) to target order.
struct SwizzleRgba {
    explicit SwizzleRgba(const Layout&) {}
    std::uint32_t operator()(std::uint32_t t) const {
        return (t & 0xFF00FF00u) | ((t >> 16) & 0xFFu) | ((t & 0xFFu) << 16);
    }
};
struct SwizzleBgra {
    explicit SwizzleBgra(const Layout&) {}
    std::uint32_t operator()(std::uint32_t t) const { return t; }
};
struct SwizzleAny {
    int r, g, b, a;
    explicit SwizzleAny(const Layout& l) : r(l.redShift), g(l.greenShift), b(l.blueShift), a(l.alphaShift) {}
    std::uint32_t operator()(std::uint32_t t) const {
        return ((t >> 16) & 0xFFu) << r | ((t >> 8) & 0xFFu) << g | (t & 0xFFu) << b | (t >> 24) << a;
    }
};

inline std::uint32_t Pack(const Layout& l, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return static_cast<std::uint32_t>(r) << l.redShift | static_cast<std::uint32_t>(g) << l.greenShift |
           static_cast<std::uint32_t>(b) << l.blueShift | static_cast<std::uint32_t>(a) << l.alphaShift |
           l.spareFill;
}

// s over d with an 8-bit alpha `a`, every byte s * a + d * (255 - a), divided by 255 and rounded exactly.
// `s` carries 0xFF in the alpha byte, so the alpha byte comes out as a + d.a * (1 - a).
inline std::uint32_t Blend8(std::uint32_t d, std::uint32_t s, std::uint32_t a) {
    const std::uint32_t inv = 255 - a;
    std::uint32_t rb = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * inv + 0x00800080u;
    std::uint32_t ag = ((s >> 8) & 0x00FF00FFu) * a + ((d >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Bytes 0 and 2 (or 1 and 3) of a pixel in two 32-bit lanes of a 64-bit word.
inline std::uint64_t Lanes02(std::uint32_t v) {
    return (v & 0xFFu) | (static_cast<std::uint64_t>(v & 0xFF0000u) << 16);
}
inline std::uint64_t Lanes13(std::uint32_t v) {
    return ((v >> 8) & 0xFFu) | (static_cast<std::uint64_t>(v >> 24) << 32);
}
constexpr std::uint64_t HALF_LANES = 0x0000800000008000ull;

// Lanes holding byte * 65536 (16 fraction bits) back to a pixel.
inline std::uint32_t FromLanes(std::uint64_t l02, std::uint64_t l13) {
    return static_cast<std::uint32_t>(((l02 >> 16) & 0xFFu) | ((l02 >> 32) & 0xFF0000u) | ((l13 >> 8) & 0xFF00u) |
                                      ((l13 >> 24) & 0xFF000000u));
}

// Premultiplied source lanes p (byte * alpha * 65536) over d, with q = (1 - alpha) * 65536.
inline std::uint32_t Blend16(std::uint32_t d, std::uint64_t p02, std::uint64_t p13, std::uint32_t q) {
    return FromLanes(p02 + Lanes02(d) * q + HALF_LANES, p13 + Lanes13(d) * q + HALF_LANES);
}

// s over d with a 16-bit alpha a16 (0 < a16 <= 65536); `s` carries 0xFF in the alpha byte.
inline std::uint32_t BlendA16(std::uint32_t d, std::uint32_t s, std::uint32_t a16) {
    return Blend16(d, Lanes02(s) * a16, Lanes13(s) * a16, 65536 - a16);
}

// Every byte of s scaled by k[byte] (65536 = 1) and blended over d with a16; `s` carries 0xFF in the alpha
// byte and k there is 65536.
inline std::uint32_t BlendTinted(std::uint32_t d, std::uint32_t s, const std::uint32_t* k, std::uint32_t a16) {
    const std::uint32_t q = 65536 - a16;
    std::uint32_t out = 0;
    for (int j = 0; j < 4; ++j) {
        const std::uint32_t sb = ((s >> (8 * j)) & 0xFFu) * k[j];                // byte * 65536
        const std::uint32_t src = (sb + 128) >> 8;                               // byte * 256
        const std::uint32_t v = ((src * a16) >> 8) + ((d >> (8 * j)) & 0xFFu) * q; // byte * 65536
        out |= ((v + 32768) >> 16) << (8 * j);
    }
    return out;
}

} // namespace Velmora::Engine::Raster::Detail
