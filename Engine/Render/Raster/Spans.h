#pragma once
// The rasteriser's span kernels: how the pixels of one row of a triangle are shaded, picked once per
// triangle. Internal to Engine/Render/Raster.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Engine/Render/Raster/PixelOps.h"

namespace Velmora::Engine::Raster::Detail {

// Texture coordinates are stepped in 16.16 fixed point, colours with 32 fraction bits (1.0 = 2^32).
constexpr double UV_ONE = 65536.0;
constexpr double COLOR_ONE = 4294967296.0;

// An attribute's plane over the triangle, in pixels: value at pixel (x, y)'s centre = at + dx * x + dy * y.
struct Plane {
    double at = 0, dx = 0, dy = 0;
    double At(int x, int y) const { return at + dx * x + dy * y; }
};

inline std::int64_t ToFixed(double v, double one, double limit) {
    v *= one;
    v = (v < -limit ? -limit : v > limit ? limit : v) + 0.5;
    const std::int64_t i = static_cast<std::int64_t>(v); // toward zero, then down to the floor
    return i > v ? i - 1 : i;
}

// Texture coordinates of one span, 16.16 texels.
struct TexStep {
    const std::uint32_t* texels = nullptr;
    const std::uint8_t* alphas = nullptr; // a texture white wherever it shows, kept as alpha (texels null)
    int width = 0, height = 0;
    std::int64_t u = 0, v = 0, du = 0, dv = 0;
};

// Per-span bound on the fixed-point texture coordinates, so a span of up to a million pixels never overflows.
constexpr double UV_LIMIT = 1ll << 40;

inline int ClampIndex(std::int64_t fixed, int size) {
    const std::int64_t i = fixed >> 16;
    return static_cast<int>(i < 0 ? 0 : i >= size ? size - 1 : i);
}

// Kernels are inlined into their span loops whatever the inliner would weigh.
#define VELMORA_RASTER_INLINE [[gnu::always_inline]] inline

// Texels as the kernels read them, from either form a texture keeps: packed texels, or the alpha of a texture
// white wherever it shows, read as the white texel it stands for.
struct PackedTexels {
    const std::uint32_t* p;
    VELMORA_RASTER_INLINE std::uint32_t operator[](std::ptrdiff_t i) const { return p[i]; }
    VELMORA_RASTER_INLINE PackedTexels operator+(std::ptrdiff_t i) const { return {p + i}; }
};
struct WhiteTexels {
    const std::uint8_t* p;
    VELMORA_RASTER_INLINE std::uint32_t operator[](std::ptrdiff_t i) const {
        return static_cast<std::uint32_t>(p[i]) << 24 | 0xFFFFFFu;
    }
    VELMORA_RASTER_INLINE WhiteTexels operator+(std::ptrdiff_t i) const { return {p + i}; }
};

// The texel's own colour, vertex colour white: opaque texels copied, clear ones skipped.
template <class Sw>
struct TexturedPlain {
    Sw swizzle;
    std::uint32_t alphaMask, spareFill;
    VELMORA_RASTER_INLINE std::uint32_t Shade(std::uint32_t d, std::uint32_t t) const {
        const std::uint32_t a = t >> 24;
        if (a == 255) return swizzle(t) | spareFill;
        if (a == 0) return d;
        return Blend8(d, swizzle(t) | alphaMask, a) | spareFill;
    }
};

// An opaque texture, vertex colour white: every texel copied as it is.
template <class Sw>
struct TexturedOpaque {
    Sw swizzle;
    std::uint32_t spareFill;
    VELMORA_RASTER_INLINE std::uint32_t Shade(std::uint32_t, std::uint32_t t) const { return swizzle(t) | spareFill; }
};

// An opaque texture times one opaque colour: each colour byte scaled, nothing below shows through.
template <class Sw>
struct TintedOpaque {
    Sw swizzle;
    std::uint32_t spareFill, alphaByte; // the alpha (or spare) byte's bits, left at 255
    std::uint32_t k[4];                 // per target byte: colour * 65536, rounded (alpha byte: unused)
    VELMORA_RASTER_INLINE std::uint32_t Shade(std::uint32_t, std::uint32_t t) const {
        const std::uint32_t s = swizzle(t);
        std::uint32_t out = alphaByte;
        for (int j = 0; j < 4; ++j) {
            const std::uint32_t byte = (s >> (8 * j)) & 0xFFu;
            out |= (((byte * k[j]) + 32768u) >> 16) << (8 * j);
        }
        return out | spareFill;
    }
};

// The texel faded by the vertex alpha (colour white otherwise).
template <class Sw>
struct TexturedFaded {
    Sw swizzle;
    std::uint32_t alphaMask, spareFill;
    std::uint32_t alpha; // vertex alpha * 2^24 / 255, so texel alpha * this >> 8 is the alpha in 16 bits
    VELMORA_RASTER_INLINE std::uint32_t Shade(std::uint32_t d, std::uint32_t t) const {
        const std::uint32_t a16 = ((t >> 24) * alpha + 128) >> 8;
        if (a16 == 0) return d;
        return BlendA16(d, swizzle(t) | alphaMask, a16) | spareFill;
    }
};

// Spans of pixels blended byte by byte as d + (s - d) * a in 16-bit lanes (a with 15 fraction bits): the
// form that vectorises without 32-bit multiplies, and within a hundredth of a level of the exact blend.
// An alpha of 0 leaves the byte as it was; 32767 gives s exactly.
constexpr int CHUNK = 128; // pixels
using Lanes = std::int16_t[CHUNK * 4];

// Two passes, the product then the sum, each held to 16 bits by its store, so both run eight bytes a lane.
VELMORA_RASTER_INLINE std::int16_t LerpStep(std::uint8_t d, std::int16_t s, std::int16_t a15) {
    const auto diff = static_cast<std::int16_t>((s - d) * 128);
    return static_cast<std::int16_t>((static_cast<int>(diff) * static_cast<int>(a15)) >> 16);
}
VELMORA_RASTER_INLINE std::uint8_t LerpSum(std::uint8_t d, std::int16_t step) {
    return static_cast<std::uint8_t>(static_cast<std::uint16_t>(d * 64 + step + 32) >> 6); // never negative
}

#if defined(__SSE2__)
// Eight bytes towards their source bytes by their 15-bit alphas, exactly as LerpStep then LerpSum: the
// product's high half is the step, so one multiply serves eight lanes.
VELMORA_RASTER_INLINE __m128i LerpEight(__m128i d, __m128i s, __m128i a15) {
    const __m128i step = _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(s, d), 7), a15);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_slli_epi16(d, 6), step), _mm_set1_epi16(32)), 6);
}
#endif

// Bytes of `count` pixels (at most a chunk), each towards its source byte by its alpha.
VELMORA_RASTER_INLINE void LerpBytes(std::uint8_t* __restrict px, const std::int16_t* __restrict s,
                                     const std::int16_t* __restrict a, int count) {
    int k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; k + 16 <= count * 4; k += 16) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + k));
        const __m128i lo = LerpEight(_mm_unpacklo_epi8(d, zero), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k)));
        const __m128i hi = LerpEight(_mm_unpackhi_epi8(d, zero), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k + 8)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k + 8)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + k), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; k < count * 4; ++k) px[k] = LerpSum(px[k], LerpStep(px[k], s[k], a[k]));
}
VELMORA_RASTER_INLINE void LerpBytes(std::uint8_t* __restrict px, const std::int16_t* __restrict s, int a,
                                     int count) {
    const auto a15 = static_cast<std::int16_t>(a);
    int k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi16(a15);
    for (; k + 16 <= count * 4; k += 16) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + k));
        const __m128i lo = LerpEight(_mm_unpacklo_epi8(d, zero), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k)), alpha);
        const __m128i hi = LerpEight(_mm_unpackhi_epi8(d, zero), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k + 8)), alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + k), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; k < count * 4; ++k) px[k] = LerpSum(px[k], LerpStep(px[k], s[k], a15));
}

// One colour's bytes in target order, repeated for a chunk of pixels (the alpha or spare byte 255).
inline void RepeatColor(Lanes& out, const Layout& layout, float r, float g, float b) {
    std::int16_t c[4];
    c[layout.redShift / 8] = Color::To8(r);
    c[layout.greenShift / 8] = Color::To8(g);
    c[layout.blueShift / 8] = Color::To8(b);
    c[layout.alphaShift / 8] = 255;
    for (int k = 0; k < CHUNK * 4; ++k) out[k] = c[k % 4];
}

// A white mask tinted by one colour: the colour with the texel's alpha, in two passes per chunk (the texels'
// alphas, then the blend).
struct MaskTinted {
    Lanes color;
    std::uint64_t alphaOf[256]; // texel alpha to the source alpha (15 fraction bits) in four 16-bit lanes

    // vertexAlpha: 0..1.
    void SetAlpha(double vertexAlpha) {
        const auto k = static_cast<std::uint32_t>(std::lround(vertexAlpha * 32767.0 * 256.0 / 255.0));
        for (std::uint32_t t = 0; t < 256; ++t)
            alphaOf[t] = std::min<std::uint64_t>((t * k + 128) >> 8, 32767) * 0x0001000100010001ull;
    }
};

// The texel times any one colour.
template <class Sw>
struct TexturedTinted {
    Sw swizzle;
    std::uint32_t alphaMask, spareFill;
    std::uint32_t alpha;
    std::uint32_t k[4]; // per target byte: colour * alpha * 2^24 / 255 (alpha byte: alpha alone)
    VELMORA_RASTER_INLINE std::uint32_t Shade(std::uint32_t d, std::uint32_t t) const {
        const std::uint32_t ta = t >> 24;
        const std::uint32_t a16 = (ta * alpha + 128) >> 8;
        if (a16 == 0) return d;
        // byte * texel alpha, then * k >> 8: the premultiplied source in 16 fraction bits (fits 32 bits:
        // 255 * 255 * 65793 < 2^32).
        const std::uint32_t s = swizzle(t) | alphaMask;
        const std::uint64_t s02 = Lanes02(s) * ta, s13 = Lanes13(s) * ta;
        const std::uint64_t p02 = ((static_cast<std::uint32_t>(s02) * k[0]) >> 8) |
                                  static_cast<std::uint64_t>((static_cast<std::uint32_t>(s02 >> 32) * k[2]) >> 8) << 32;
        const std::uint64_t p13 = ((static_cast<std::uint32_t>(s13) * k[1]) >> 8) |
                                  static_cast<std::uint64_t>((static_cast<std::uint32_t>(s13 >> 32) * k[3]) >> 8) << 32;
        return Blend16(d, p02, p13, 65536 - a16) | spareFill;
    }
};

// True when every sample of the n-pixel span lies inside the texture, as it nearly always does.
inline bool SpanInside(const TexStep& s, int n) {
    const std::int64_t uEnd = s.u + s.du * (n - 1), vEnd = s.v + s.dv * (n - 1);
    const std::int64_t uMax = (static_cast<std::int64_t>(s.width) << 16) - 1;
    const std::int64_t vMax = (static_cast<std::int64_t>(s.height) << 16) - 1;
    return std::min(s.u, uEnd) >= 0 && std::max(s.u, uEnd) <= uMax && std::min(s.v, vEnd) >= 0 &&
           std::max(s.v, vEnd) <= vMax;
}

// One span of a textured triangle; where the whole span samples inside the texture the clamping is left out.
template <class Shader, class Source>
void TexturedSpanOf(const Shader& shading, const Source texels, const TexStep& step, std::uint32_t* px, int n) {
    // Local copies: the pixel stores could otherwise alias the shader's and the step's fields and force
    // them to be reloaded every pixel.
    const Shader shader = shading;
    const int width = step.width, height = step.height;
    const std::int64_t du = step.du, dv = step.dv;
    std::int64_t u = step.u, v = step.v;
    const bool inside = SpanInside(step, n);
    if (dv == 0) {
        const Source row = texels + static_cast<std::ptrdiff_t>(ClampIndex(v, height)) * width;
        if (inside && du == 65536) {
            // Texel for pixel, as a picture drawn at its own size is: a run of the row, in step.
            const Source src = row + (u >> 16);
            for (int i = 0; i < n; ++i) px[i] = shader.Shade(px[i], src[i]);
            return;
        }
        if (inside)
            for (int i = 0; i < n; ++i, u += du) px[i] = shader.Shade(px[i], row[u >> 16]);
        else
            for (int i = 0; i < n; ++i, u += du) px[i] = shader.Shade(px[i], row[ClampIndex(u, width)]);
        return;
    }
    if (inside) {
        for (int i = 0; i < n; ++i, u += du, v += dv) px[i] = shader.Shade(px[i], texels[(v >> 16) * width + (u >> 16)]);
        return;
    }
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        const std::uint32_t t =
            texels[static_cast<std::ptrdiff_t>(ClampIndex(v, height)) * width + ClampIndex(u, width)];
        px[i] = shader.Shade(px[i], t);
    }
}

template <class Shader>
void TexturedSpan(const Shader& shader, const TexStep& step, std::uint32_t* px, int n) {
    if (step.alphas) TexturedSpanOf(shader, WhiteTexels{step.alphas}, step, px, n);
    else TexturedSpanOf(shader, PackedTexels{step.texels}, step, px, n);
}

template <class Source>
void MaskSpanOf(const MaskTinted& shader, const Source texels, const TexStep& step, std::uint32_t* px, int n) {
    const int width = step.width, height = step.height;
    const std::int64_t du = step.du, dv = step.dv;
    const std::uint64_t* const alphaOf = shader.alphaOf;
    std::int64_t u = step.u, v = step.v;
    const bool inside = SpanInside(step, n);
    const Source row = texels + static_cast<std::ptrdiff_t>(ClampIndex(v, height)) * width;
    alignas(16) Lanes a15;
    auto put = [&](int i, std::uint32_t t) { std::memcpy(&a15[i * 4], &alphaOf[t >> 24], sizeof(std::uint64_t)); };
    for (int start = 0; start < n; start += CHUNK) {
        const int m = std::min(CHUNK, n - start);
        if (inside && dv == 0)
            for (int i = 0; i < m; ++i, u += du) put(i, row[u >> 16]);
        else if (inside)
            for (int i = 0; i < m; ++i, u += du, v += dv) put(i, texels[(v >> 16) * width + (u >> 16)]);
        else
            for (int i = 0; i < m; ++i, u += du, v += dv)
                put(i, texels[static_cast<std::ptrdiff_t>(ClampIndex(v, height)) * width + ClampIndex(u, width)]);
        LerpBytes(reinterpret_cast<std::uint8_t*>(px + start), shader.color, a15, m);
    }
}

inline void MaskSpan(const MaskTinted& shader, const TexStep& step, std::uint32_t* px, int n) {
    if (step.alphas) MaskSpanOf(shader, WhiteTexels{step.alphas}, step, px, n);
    else MaskSpanOf(shader, PackedTexels{step.texels}, step, px, n);
}

// Colours that differ between the vertices, with or without a texture.
struct Blended {
    Plane channel[4]; // red, green, blue, alpha of the vertex colours
    int byteOf[3];    // target byte of red, green, blue
    int alphaByte;
    std::uint32_t alphaMask, spareFill;
};

template <class Sw>
void BlendedSpan(const Blended& b, const Sw& swizzle, const TexStep* tex, int x, int y, std::uint32_t* px, int n) {
    std::int64_t c[4], dc[4];
    for (int j = 0; j < 4; ++j) {
        c[j] = ToFixed(b.channel[j].At(x, y), COLOR_ONE, 0x1p62);
        dc[j] = ToFixed(b.channel[j].dx, COLOR_ONE, 0x1p40);
    }
    std::int64_t u = tex ? tex->u : 0, v = tex ? tex->v : 0;
    for (int i = 0; i < n; ++i) {
        auto unit = [](std::int64_t f) {
            const std::int64_t k = f >> 16;
            return static_cast<std::uint32_t>(k < 0 ? 0 : k > 65536 ? 65536 : k);
        };
        std::uint32_t k[4];
        k[b.byteOf[0]] = unit(c[0]);
        k[b.byteOf[1]] = unit(c[1]);
        k[b.byteOf[2]] = unit(c[2]);
        k[b.alphaByte] = 65536;
        std::uint32_t t = 0xFFFFFFFFu;
        if (tex) {
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(ClampIndex(v, tex->height)) * tex->width + ClampIndex(u, tex->width);
            t = tex->alphas ? WhiteTexels{tex->alphas}[at] : tex->texels[at];
            u += tex->du;
            v += tex->dv;
        }
        const std::uint32_t a16 = ((t >> 24) * unit(c[3]) + 127) / 255;
        if (a16 != 0) px[i] = BlendTinted(px[i], swizzle(t) | b.alphaMask, k, a16) | b.spareFill;
        for (int j = 0; j < 4; ++j) c[j] += dc[j];
    }
}

} // namespace Velmora::Engine::Raster::Detail
#undef VELMORA_RASTER_INLINE
