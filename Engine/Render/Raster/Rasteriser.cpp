#include "Engine/Render/Raster/Rasteriser.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "Engine/Render/Raster/PixelOps.h"

namespace Velmora::Engine::Raster {

using namespace Detail;

// Spans are blended as bytes, byte j of a pixel being the channel at shift 8 * j.
static_assert(std::endian::native == std::endian::little);

namespace {

// Vertices snap to 1/256 pixel. Coordinates beyond a million pixels are refused, which keeps every edge
// function within 60 bits.
constexpr int SUB_BITS = 8;
constexpr std::int64_t SUB = 1 << SUB_BITS;
constexpr double GUARD = 1 << 20;
// Targets beyond this many pixels a side draw nothing, for the same reason.
constexpr int MAX_TARGET = 1 << 20;
// Texture coordinates are stepped in 16.16 fixed point, colours with 32 fraction bits (1.0 = 2^32).
constexpr double UV_ONE = 65536.0;
constexpr double COLOR_ONE = 4294967296.0;

std::int64_t FloorDiv(std::int64_t n, std::int64_t d, std::int64_t& rem) { // d > 0
    std::int64_t q = n / d, r = n % d;
    if (r < 0) {
        r += d;
        --q;
    }
    rem = r;
    return q;
}

bool TargetUsable(const PixelRows& t) {
    return t.pixels && t.width > 0 && t.height > 0 && t.width <= MAX_TARGET && t.height <= MAX_TARGET &&
           t.pitch >= t.width;
}

PixelBox Intersect(const PixelRows& t, PixelBox b) {
    return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, t.width), std::min(b.y1, t.height)};
}

std::uint32_t* Row(const PixelRows& t, int y) {
    return t.pixels + static_cast<std::ptrdiff_t>(y) * static_cast<std::ptrdiff_t>(t.pitch);
}

float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// One edge of a triangle, walked row by row: the pixel column where the edge's inside begins (a left edge)
// or ends (a right edge) is floor(n / d), kept as quotient and remainder and stepped without dividing.
struct EdgeWalk {
    enum class Side { Left, Right, Level } side = Side::Level;
    std::int64_t q = 0, r = 0, d = 1, stepQ = 0, stepR = 0;
    std::int64_t n = 0, stepN = 0; // Level: the row is inside when n >= 0

    // Edge from (xa, ya) to (xb, yb) in subpixels, inside to its left in y-down terms (the triangle turns
    // clockwise on screen); starts at pixel row y.
    void Setup(std::int64_t xa, std::int64_t ya, std::int64_t xb, std::int64_t yb, int y) {
        const std::int64_t a = ya - yb, b = xb - xa;
        // Top-left rule: a centre exactly on the edge is inside only for a left edge or a top edge.
        const std::int64_t tie = (a > 0 || (a == 0 && b > 0)) ? 0 : 1;
        const std::int64_t rest = a * (SUB / 2 - xa) + b * (SUB * y + SUB / 2 - ya);
        // Inside: a * SUB * x + rest >= tie.
        if (a == 0) {
            side = Side::Level;
            n = rest - tie;
            stepN = SUB * b;
            return;
        }
        std::int64_t num, step;
        if (a > 0) {
            side = Side::Left; // x >= ceil((tie - rest) / (a * SUB))
            d = a * SUB;
            num = tie - rest;
            step = -SUB * b;
        } else {
            side = Side::Right; // x <= floor((rest - tie) / (-a * SUB))
            d = -a * SUB;
            num = rest - tie;
            step = SUB * b;
        }
        q = FloorDiv(num, d, r);
        stepQ = FloorDiv(step, d, stepR);
    }
    void Next() {
        if (side == Side::Level) {
            n += stepN;
            return;
        }
        q += stepQ;
        r += stepR;
        if (r >= d) {
            r -= d;
            ++q;
        }
    }
    // Narrows [lo, hi] to this edge's inside on the current row.
    void Bound(std::int64_t& lo, std::int64_t& hi) const {
        switch (side) {
        case Side::Left: lo = std::max(lo, q + (r != 0 ? 1 : 0)); break;
        case Side::Right: hi = std::min(hi, q); break;
        case Side::Level:
            if (n < 0) hi = lo - 1;
            break;
        }
    }
};

// An attribute's plane over the triangle, in pixels: value at pixel (x, y)'s centre = at + dx * x + dy * y.
struct Plane {
    double at = 0, dx = 0, dy = 0;
    double At(int x, int y) const { return at + dx * x + dy * y; }
};

struct Geometry {
    double x[3], y[3], det;
    Plane Of(double f0, double f1, double f2) const {
        Plane p;
        p.dx = ((f1 - f0) * (y[2] - y[0]) - (f2 - f0) * (y[1] - y[0])) / det;
        p.dy = ((f2 - f0) * (x[1] - x[0]) - (f1 - f0) * (x[2] - x[0])) / det;
        p.at = f0 + p.dx * (0.5 - x[0]) + p.dy * (0.5 - y[0]);
        return p;
    }
};

std::int64_t ToFixed(double v, double one, double limit) {
    v *= one;
    v = (v < -limit ? -limit : v > limit ? limit : v) + 0.5;
    const std::int64_t i = static_cast<std::int64_t>(v); // toward zero, then down to the floor
    return i > v ? i - 1 : i;
}

// Texture coordinates of one span, 16.16 texels.
struct TexStep {
    const std::uint32_t* texels = nullptr;
    int width = 0, height = 0;
    std::int64_t u = 0, v = 0, du = 0, dv = 0;
};

// Per-span bound on the fixed-point texture coordinates, so a span of up to a million pixels never overflows.
constexpr double UV_LIMIT = 1ll << 40;

inline int ClampIndex(std::int64_t fixed, int size) {
    const std::int64_t i = fixed >> 16;
    return static_cast<int>(i < 0 ? 0 : i >= size ? size - 1 : i);
}

// Shading of one span, picked once per triangle; each kernel's Span() runs the pixels of a row.
#define VELMORA_RASTER_INLINE [[gnu::always_inline]] inline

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

// Bytes of `count` pixels (at most a chunk), each towards its source byte by its alpha.
VELMORA_RASTER_INLINE void LerpBytes(std::uint8_t* __restrict px, const std::int16_t* __restrict s,
                                     const std::int16_t* __restrict a, int count) {
    alignas(16) Lanes step;
    for (int k = 0; k < count * 4; ++k) step[k] = LerpStep(px[k], s[k], a[k]);
    for (int k = 0; k < count * 4; ++k) px[k] = LerpSum(px[k], step[k]);
}
VELMORA_RASTER_INLINE void LerpBytes(std::uint8_t* __restrict px, const std::int16_t* __restrict s, int a,
                                     int count) {
    alignas(16) Lanes step;
    const auto a15 = static_cast<std::int16_t>(a);
    for (int k = 0; k < count * 4; ++k) step[k] = LerpStep(px[k], s[k], a15);
    for (int k = 0; k < count * 4; ++k) px[k] = LerpSum(px[k], step[k]);
}

// One colour's bytes in target order, repeated for a chunk of pixels (the alpha or spare byte 255).
void RepeatColor(Lanes& out, const Layout& layout, float r, float g, float b) {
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
bool SpanInside(const TexStep& s, int n) {
    const std::int64_t uEnd = s.u + s.du * (n - 1), vEnd = s.v + s.dv * (n - 1);
    const std::int64_t uMax = (static_cast<std::int64_t>(s.width) << 16) - 1;
    const std::int64_t vMax = (static_cast<std::int64_t>(s.height) << 16) - 1;
    return std::min(s.u, uEnd) >= 0 && std::max(s.u, uEnd) <= uMax && std::min(s.v, vEnd) >= 0 &&
           std::max(s.v, vEnd) <= vMax;
}

// One span of a textured triangle; where the whole span samples inside the texture the clamping is left out.
template <class Shader>
void TexturedSpan(const Shader& shading, const TexStep& step, std::uint32_t* px, int n) {
    // Local copies: the pixel stores could otherwise alias the shader's and the step's fields and force
    // them to be reloaded every pixel.
    const Shader shader = shading;
    const std::uint32_t* const texels = step.texels;
    const int width = step.width, height = step.height;
    const std::int64_t du = step.du, dv = step.dv;
    std::int64_t u = step.u, v = step.v;
    const bool inside = SpanInside(step, n);
    if (dv == 0) {
        const std::uint32_t* row = texels + static_cast<std::ptrdiff_t>(ClampIndex(v, height)) * width;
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

void MaskSpan(const MaskTinted& shader, const TexStep& step, std::uint32_t* px, int n) {
    const std::uint32_t* const texels = step.texels;
    const int width = step.width, height = step.height;
    const std::int64_t du = step.du, dv = step.dv;
    const std::uint64_t* const alphaOf = shader.alphaOf;
    std::int64_t u = step.u, v = step.v;
    const bool inside = SpanInside(step, n);
    const std::uint32_t* row = texels + static_cast<std::ptrdiff_t>(ClampIndex(v, height)) * width;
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
            t = tex->texels[static_cast<std::ptrdiff_t>(ClampIndex(v, tex->height)) * tex->width +
                            ClampIndex(u, tex->width)];
            u += tex->du;
            v += tex->dv;
        }
        const std::uint32_t a16 = ((t >> 24) * unit(c[3]) + 127) / 255;
        if (a16 != 0) px[i] = BlendTinted(px[i], swizzle(t) | b.alphaMask, k, a16) | b.spareFill;
        for (int j = 0; j < 4; ++j) c[j] += dc[j];
    }
}

struct Triangle {
    std::int64_t X[3], Y[3]; // subpixels, clockwise on screen
    Geometry g;
};

// Walks the rows of the triangle inside `box`, calling span(y, x0, count) for each non-empty run.
template <class SpanFn>
void Walk(const Triangle& t, PixelBox box, SpanFn&& span) {
    const std::int64_t minY = std::min({t.Y[0], t.Y[1], t.Y[2]}), maxY = std::max({t.Y[0], t.Y[1], t.Y[2]});
    std::int64_t rem;
    // Rows whose centre lies within the triangle's height.
    std::int64_t y0 = -FloorDiv(-(minY - SUB / 2), SUB, rem), y1 = FloorDiv(maxY - SUB / 2, SUB, rem);
    y0 = std::max<std::int64_t>(y0, box.y0);
    y1 = std::min<std::int64_t>(y1, box.y1 - 1);
    if (y0 > y1) return;
    EdgeWalk e[3];
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        e[i].Setup(t.X[i], t.Y[i], t.X[j], t.Y[j], static_cast<int>(y0));
    }
    for (int y = static_cast<int>(y0); y <= y1; ++y) {
        std::int64_t lo = box.x0, hi = box.x1 - 1;
        for (const EdgeWalk& w : e) w.Bound(lo, hi);
        if (lo <= hi) span(y, static_cast<int>(lo), static_cast<int>(hi - lo + 1));
        for (EdgeWalk& w : e) w.Next();
    }
}

TexStep TexAt(const TexStep& base, const Plane& u, const Plane& v, int x, int y) {
    TexStep s = base;
    s.u = ToFixed(u.At(x, y), UV_ONE, UV_LIMIT);
    s.v = ToFixed(v.At(x, y), UV_ONE, UV_LIMIT);
    return s;
}

template <class Sw>
void DrawOne(const PixelRows& target, const Layout& layout, PixelBox box, const Texels* texels,
             const RenderVertex* v[3]) {
    Triangle t;
    for (int i = 0; i < 3; ++i) {
        const float px = v[i]->position.x, py = v[i]->position.y;
        if (!(std::abs(px) <= GUARD) || !(std::abs(py) <= GUARD)) return; // also NaN
        t.X[i] = std::llround(static_cast<double>(px) * SUB);
        t.Y[i] = std::llround(static_cast<double>(py) * SUB);
    }
    const std::int64_t area = (t.X[1] - t.X[0]) * (t.Y[2] - t.Y[0]) - (t.Y[1] - t.Y[0]) * (t.X[2] - t.X[0]);
    if (area == 0) return;
    if (area < 0) { // make it clockwise on screen
        std::swap(t.X[1], t.X[2]);
        std::swap(t.Y[1], t.Y[2]);
        std::swap(v[1], v[2]);
    }
    for (int i = 0; i < 3; ++i) {
        t.g.x[i] = static_cast<double>(t.X[i]) / SUB;
        t.g.y[i] = static_cast<double>(t.Y[i]) / SUB;
    }
    t.g.det = static_cast<double>(std::abs(area)) / (SUB * SUB);

    const Sw swizzle(layout);
    const bool sameColor = v[0]->color == v[1]->color && v[1]->color == v[2]->color;
    const bool textured = texels != nullptr;
    if (textured && texels->Width() == 0) return; // a texture with no texels shows nothing

    TexStep tex;
    Plane u, w;
    if (textured) {
        for (int i = 0; i < 3; ++i)
            if (!std::isfinite(v[i]->uv.x) || !std::isfinite(v[i]->uv.y)) return;
        tex.texels = texels->Data();
        tex.width = texels->Width();
        tex.height = texels->Height();
        const double tw = tex.width, th = tex.height;
        u = t.g.Of(v[0]->uv.x * tw, v[1]->uv.x * tw, v[2]->uv.x * tw);
        w = t.g.Of(v[0]->uv.y * th, v[1]->uv.y * th, v[2]->uv.y * th);
        tex.du = ToFixed(u.dx, UV_ONE, UV_LIMIT / MAX_TARGET);
        tex.dv = ToFixed(w.dx, UV_ONE, UV_LIMIT / MAX_TARGET);
    }

    if (!sameColor) {
        Blended b;
        for (int j = 0; j < 4; ++j) {
            double f[3];
            for (int i = 0; i < 3; ++i) {
                const Color& c = v[i]->color;
                const float value = j == 0 ? c.r : j == 1 ? c.g : j == 2 ? c.b : c.a;
                if (!std::isfinite(value)) return;
                f[i] = value;
            }
            b.channel[j] = t.g.Of(f[0], f[1], f[2]);
        }
        b.byteOf[0] = layout.redShift / 8;
        b.byteOf[1] = layout.greenShift / 8;
        b.byteOf[2] = layout.blueShift / 8;
        b.alphaByte = layout.alphaShift / 8;
        b.alphaMask = layout.alphaMask;
        b.spareFill = layout.spareFill;
        Walk(t, box, [&](int y, int x, int n) {
            const TexStep s = textured ? TexAt(tex, u, w, x, y) : tex;
            BlendedSpan(b, swizzle, textured ? &s : nullptr, x, y, Row(target, y) + x, n);
        });
        return;
    }

    const Color c = v[0]->color;
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) return;
    const float r = Clamp01(c.r), g = Clamp01(c.g), bl = Clamp01(c.b), a = Clamp01(c.a);
    if (a == 0) return;

    if (!textured) {
        if (a == 1) {
            const std::uint32_t opaque = Pack(layout, Color::To8(r), Color::To8(g), Color::To8(bl), 255);
            Walk(t, box, [&](int y, int x, int n) { std::fill_n(Row(target, y) + x, n, opaque); });
            return;
        }
        Lanes color;
        RepeatColor(color, layout, r, g, bl);
        const int a15 = static_cast<int>(std::lround(a * 32767.0));
        if (a15 == 0) return;
        Walk(t, box, [&](int y, int x, int n) {
            auto* px = reinterpret_cast<std::uint8_t*>(Row(target, y) + x);
            for (int start = 0; start < n; start += CHUNK) LerpBytes(px + start * 4, color, a15, std::min(CHUNK, n - start));
        });
        return;
    }

    // Texel alpha (0..255) times this, >> 8, is the source alpha with 16 fraction bits.
    const std::uint32_t alpha = static_cast<std::uint32_t>(std::lround(a * 16777216.0 / 255.0));
    auto run = [&](const auto& shader) {
        Walk(t, box, [&](int y, int x, int n) { TexturedSpan(shader, TexAt(tex, u, w, x, y), Row(target, y) + x, n); });
    };
    const float ch[3] = {r, g, bl};
    const int shift[3] = {layout.redShift, layout.greenShift, layout.blueShift};
    if (r == 1 && g == 1 && bl == 1 && a == 1) {
        run(TexturedPlain<Sw>{swizzle, layout.alphaMask, layout.spareFill});
    } else if (r == 1 && g == 1 && bl == 1) {
        run(TexturedFaded<Sw>{swizzle, layout.alphaMask, layout.spareFill, alpha});
    } else if (texels->WhiteWhereShown()) {
        MaskTinted m;
        RepeatColor(m.color, layout, r, g, bl);
        m.SetAlpha(a);
        Walk(t, box, [&](int y, int x, int n) { MaskSpan(m, TexAt(tex, u, w, x, y), Row(target, y) + x, n); });
    } else {
        TexturedTinted<Sw> s{swizzle, layout.alphaMask, layout.spareFill, alpha, {}};
        for (int j = 0; j < 3; ++j)
            s.k[shift[j] / 8] = static_cast<std::uint32_t>(std::lround(ch[j] * a * 16777216.0 / 255.0));
        s.k[layout.alphaShift / 8] = alpha;
        run(s);
    }
}

template <class Sw>
void DrawAll(const PixelRows& target, const Layout& layout, PixelBox box, const Texels* texels,
             const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount) {
    const int triangles = indices ? indexCount / 3 : vertexCount / 3;
    for (int i = 0; i < triangles; ++i) {
        const RenderVertex* v[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const int index = indices ? indices[i * 3 + k] : i * 3 + k;
            if (index < 0 || index >= vertexCount) {
                ok = false;
                break;
            }
            v[k] = &vertices[index];
        }
        if (ok) DrawOne<Sw>(target, layout, box, texels, v);
    }
}

} // namespace

void Fill(const PixelRows& target, const PixelLayout& layout, PixelBox box, Color color) {
    Layout l;
    if (!TargetUsable(target) || !Resolve(layout, l)) return;
    box = Intersect(target, box);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    const std::uint32_t value = Pack(l, color.R8(), color.G8(), color.B8(), l.spareFill ? 255 : color.A8());
    for (int y = box.y0; y < box.y1; ++y) std::fill(Row(target, y) + box.x0, Row(target, y) + box.x1, value);
}

void DrawTriangles(const PixelRows& target, const PixelLayout& layout, PixelBox clip, const Texels* texels,
                   const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount) {
    Layout l;
    if (!TargetUsable(target) || !Resolve(layout, l) || !vertices || vertexCount <= 0) return;
    if (indices && indexCount <= 0) return;
    const PixelBox box = Intersect(target, clip);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    switch (l.kind) {
    case Layout::Kind::Rgba: DrawAll<SwizzleRgba>(target, l, box, texels, vertices, vertexCount, indices, indexCount); break;
    case Layout::Kind::Bgra: DrawAll<SwizzleBgra>(target, l, box, texels, vertices, vertexCount, indices, indexCount); break;
    case Layout::Kind::Other: DrawAll<SwizzleAny>(target, l, box, texels, vertices, vertexCount, indices, indexCount); break;
    }
}

} // namespace Velmora::Engine::Raster
