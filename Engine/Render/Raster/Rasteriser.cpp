/*
 * Fills boxes and triangles in a 32-bit pixel buffer on the CPU. DrawTriangles validates the
 * target, cuts the clip to it and picks a swizzle type once per call; DrawAll then fetches each
 * triangle's vertices for DrawOne. DrawOne snaps and orients the corners, sets up planes for
 * texture coordinates and colours, and chooses a span routine by colour and texture. Walk finds
 * the covered run of each row with three EdgeWalks and passes it to that routine. Triangles are
 * drawn in list order, so later ones land on top.
 */
#include "Engine/Render/Raster/Rasteriser.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "Engine/Render/Raster/PixelOps.h"
#include "Engine/Render/Raster/Spans.h"

namespace Velmora::Engine::Raster {

using namespace Detail;

// Spans are blended as bytes, byte j of a pixel being the channel at shift 8 * j.
static_assert(std::endian::native == std::endian::little);

namespace {

// Vertices snap to 1/256 pixel. Coordinates beyond a million pixels are refused, which keeps every edge
// function within 60 bits.
constexpr int SUB_BITS = 8;
constexpr std::int64_t SUB = 1 << SUB_BITS;
// At this limit a coordinate is 2^28 subpixels, two differ by at most 2^29, and a product of two
// differences stays within 2^58.
constexpr double GUARD = 1 << 20;
// Targets beyond this many pixels a side draw nothing, for the same reason.
constexpr int MAX_TARGET = 1 << 20;

// C++ division truncates toward zero, so negative results are moved down and the remainder is kept
// in [0, d): -7 over 4 gives -2, remainder 1.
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

// The box is half-open. Boxes that don't meet come out with x0 >= x1 or y0 >= y1, which callers
// must test.
PixelBox Intersect(const PixelRows& t, PixelBox b) {
    return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, t.width), std::min(b.y1, t.height)};
}

// The pitch counts pixels, not bytes; the 64-bit product avoids int overflow on large targets.
std::uint32_t* Row(const PixelRows& t, int y) {
    return t.pixels + static_cast<std::ptrdiff_t>(y) * static_cast<std::ptrdiff_t>(t.pitch);
}

// NaN fails both tests and comes back unchanged, so DrawOne rejects non-finite colours before
// clamping.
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
        // The edge function is a * x + b * y plus a constant. The sign of a tells whether moving
        // right goes into the inside (left edge) or out of it (right edge).
        const std::int64_t a = ya - yb, b = xb - xa;
        // Top-left rule: a centre exactly on the edge is inside only for a left edge or a top edge.
        const std::int64_t tie = (a > 0 || (a == 0 && b > 0)) ? 0 : 1;
        // The edge function at the centre of column 0 in row y; each column to the right adds a *
        // SUB, each row down adds b * SUB.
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
        // Both r and stepR are below d, so their sum is below 2d and Next needs at most one carry.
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
        // The ceiling is the floor plus one when a remainder is left: 600 over 256 keeps q = 2, r
        // = 88, so the run begins at column 3.
        case Side::Left: lo = std::max(lo, q + (r != 0 ? 1 : 0)); break;
        case Side::Right: hi = std::min(hi, q); break;
        case Side::Level:
            // Makes the range empty. It stays empty whatever the other edges do, since lo only
            // rises and hi only falls.
            if (n < 0) hi = lo - 1;
            break;
        }
    }
};

// Fits a plane through one value per corner: dx and dy are the change per pixel, and at is the
// value at the centre of pixel (0, 0). Corners (0,0), (4,0), (0,4) with values 0, 4, 0 give dx 1,
// dy 0, at 0.5. det must not be zero, which DrawOne ensures by leaving early on zero area.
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

struct Triangle {
    std::int64_t X[3], Y[3]; // subpixels, clockwise on screen
    Geometry g;
};

// Walks the rows of the triangle inside `box`, calling span(y, x0, count) for each non-empty run.
template <class SpanFn>
void Walk(const Triangle& t, PixelBox box, SpanFn&& span) {
    // The first row below is a ceiling written as a negated floor: minY 300 gives -FloorDiv(-172,
    // 256) = 1, the row whose centre is at 384.
    const std::int64_t minY = std::min({t.Y[0], t.Y[1], t.Y[2]}), maxY = std::max({t.Y[0], t.Y[1], t.Y[2]});
    std::int64_t rem;
    // Rows whose centre lies within the triangle's height.
    std::int64_t y0 = -FloorDiv(-(minY - SUB / 2), SUB, rem), y1 = FloorDiv(maxY - SUB / 2, SUB, rem);
    // Clipping before Setup starts the edges at the first visible row, so rows above the box cost
    // no steps.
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
        // lo and hi are inclusive. Runs stay in a box already cut to the target, so the callbacks
        // address Row(target, y) + x without a bounds test of their own.
        if (lo <= hi) span(y, static_cast<int>(lo), static_cast<int>(hi - lo + 1));
        for (EdgeWalk& w : e) w.Next();
    }
}

// Each run's start is computed anew from the planes rather than stepped from the row above, so
// fixed-point error can't build up down the triangle.
TexStep TexAt(const TexStep& base, const Plane& u, const Plane& v, int x, int y) {
    TexStep s = base;
    s.u = ToFixed(u.At(x, y), UV_ONE, UV_LIMIT);
    s.v = ToFixed(v.At(x, y), UV_ONE, UV_LIMIT);
    return s;
}

// What one call's triangles share, made for the first triangle that needs it (the triangles of a call
// nearly always share their colour).
struct CallCache {
    // The keys hold colours but not the layout that RepeatColor also takes, so a cache must not
    // outlive a call with one layout.
    bool maskMade = false, flatMade = false;
    Color maskColor, flatColor;
    MaskTinted mask;
    Lanes flat;
};

template <class Sw>
void DrawOne(const PixelRows& target, const Layout& layout, PixelBox box, const Texels* texels,
             const RenderVertex* v[3], CallCache& cache) {
    Triangle t;
    for (int i = 0; i < 3; ++i) {
        const float px = v[i]->position.x, py = v[i]->position.y;
        if (!(std::abs(px) <= GUARD) || !(std::abs(py) <= GUARD)) return; // also NaN
        t.X[i] = std::llround(static_cast<double>(px) * SUB);
        t.Y[i] = std::llround(static_cast<double>(py) * SUB);
    }
    // Twice the signed area in squared subpixels. With y down, positive means clockwise: (0,0),
    // (1,0), (0,1) in pixels gives 65536.
    const std::int64_t area = (t.X[1] - t.X[0]) * (t.Y[2] - t.Y[0]) - (t.Y[1] - t.Y[0]) * (t.X[2] - t.X[0]);
    if (area == 0) return;
    if (area < 0) { // make it clockwise on screen
        // The vertex pointers are swapped along with the corners, so each colour and uv stays with
        // its position.
        std::swap(t.X[1], t.X[2]);
        std::swap(t.Y[1], t.Y[2]);
        std::swap(v[1], v[2]);
    }
    for (int i = 0; i < 3; ++i) {
        // The planes use the snapped corners, not the original positions, so interpolation matches
        // the edges being filled.
        t.g.x[i] = static_cast<double>(t.X[i]) / SUB;
        t.g.y[i] = static_cast<double>(t.Y[i]) / SUB;
    }
    // Back to square pixels. The absolute value is right for both windings, as the swap above only
    // flips the sign.
    t.g.det = static_cast<double>(std::abs(area)) / (SUB * SUB);

    const Sw swizzle(layout);
    const bool sameColor = v[0]->color == v[1]->color && v[1]->color == v[2]->color;
    if (texels && texels->Width() == 0) return; // a texture with no texels shows nothing
    // A solid white texture takes the untextured paths, where uvs are not read at all.
    const bool textured = texels && !texels->SolidWhite();

    TexStep tex;
    Plane u, w;
    if (textured) {
        for (int i = 0; i < 3; ++i)
            if (!std::isfinite(v[i]->uv.x) || !std::isfinite(v[i]->uv.y)) return;
        tex.texels = texels->Data();
        tex.alphas = texels->Alphas();
        tex.width = texels->Width();
        tex.height = texels->Height();
        const double tw = tex.width, th = tex.height;
        // Scaling by the texture size makes the planes count texels: u = 0.5 on a width of 64 is
        // 32.
        u = t.g.Of(v[0]->uv.x * tw, v[1]->uv.x * tw, v[2]->uv.x * tw);
        w = t.g.Of(v[0]->uv.y * th, v[1]->uv.y * th, v[2]->uv.y * th);
        // A run is at most MAX_TARGET pixels long, so the limit is divided by that to keep the sum
        // of its steps within UV_LIMIT.
        tex.du = ToFixed(u.dx, UV_ONE, UV_LIMIT / MAX_TARGET);
        tex.dv = ToFixed(w.dx, UV_ONE, UV_LIMIT / MAX_TARGET);
    }

    // Differing corner colours need a plane per channel, and one non-finite channel drops the
    // whole triangle.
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
        // Shifts become byte positions in the pixel, so a shift of 16 is byte 2.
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
        // Full alpha lets the packed colour overwrite pixels without reading them.
        if (a == 1) {
            const std::uint32_t opaque = Pack(layout, Color::To8(r), Color::To8(g), Color::To8(bl), 255);
            Walk(t, box, [&](int y, int x, int n) { std::fill_n(Row(target, y) + x, n, opaque); });
            return;
        }
        // The key's alpha is fixed at 1 because a15 carries the real one, so triangles that differ
        // only in alpha share the lanes.
        const Color key{r, g, bl, 1};
        if (!cache.flatMade || !(cache.flatColor == key)) {
            RepeatColor(cache.flat, layout, r, g, bl);
            cache.flatMade = true;
            cache.flatColor = key;
        }
        const Lanes& color = cache.flat;
        // Alpha in 15 fraction bits: 0.5 becomes 16384. Values that round to 0 would change
        // nothing and are skipped.
        const int a15 = static_cast<int>(std::lround(a * 32767.0));
        if (a15 == 0) return;
        Walk(t, box, [&](int y, int x, int n) {
            auto* px = reinterpret_cast<std::uint8_t*>(Row(target, y) + x);
            // LerpBytes takes at most CHUNK pixels at a time, the last piece being the remainder;
            // px points at bytes, hence the factor 4.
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
    // The order of these tests matters, as later branches rely on earlier ones having failed: the
    // faded case needs no alpha test because a white colour with a = 1 has been taken by then.
    // Tinted textures that are white where shown skip the opaque branch to reach the mask one.
    if (r == 1 && g == 1 && bl == 1 && a == 1 && texels->Opaque()) {
        run(TexturedOpaque<Sw>{swizzle, layout.spareFill});
    } else if (a == 1 && texels->Opaque() && !texels->WhiteWhereShown()) {
        TintedOpaque<Sw> s{swizzle, layout.spareFill, layout.alphaMask, {}};
        // k is indexed by target byte, not by channel, so red with shift 16 goes to k[2]. A factor
        // of 65536 means one; 0.5 is 32768.
        for (int j = 0; j < 3; ++j) s.k[shift[j] / 8] = static_cast<std::uint32_t>(std::lround(ch[j] * 65536.0));
        s.k[layout.alphaShift / 8] = 0;
        run(s);
    } else if (r == 1 && g == 1 && bl == 1 && a == 1) {
        run(TexturedPlain<Sw>{swizzle, layout.alphaMask, layout.spareFill});
    } else if (r == 1 && g == 1 && bl == 1) {
        run(TexturedFaded<Sw>{swizzle, layout.alphaMask, layout.spareFill, alpha});
    } else if (texels->WhiteWhereShown()) {
        // Unlike the flat key, this one includes alpha, since SetAlpha stores it in the cached
        // mask.
        const Color key{r, g, bl, a};
        if (!cache.maskMade || !(cache.maskColor == key)) {
            RepeatColor(cache.mask.color, layout, r, g, bl);
            cache.mask.SetAlpha(a);
            cache.maskMade = true;
            cache.maskColor = key;
        }
        const MaskTinted& m = cache.mask;
        Walk(t, box, [&](int y, int x, int n) { MaskSpan(m, TexAt(tex, u, w, x, y), Row(target, y) + x, n); });
    } else {
        TexturedTinted<Sw> s{swizzle, layout.alphaMask, layout.spareFill, alpha, {}};
        // Colour factors already include the alpha: a channel of 0.5 at alpha 0.5 gives 16448, a
        // quarter of full scale.
        for (int j = 0; j < 3; ++j)
            s.k[shift[j] / 8] = static_cast<std::uint32_t>(std::lround(ch[j] * a * 16777216.0 / 255.0));
        s.k[layout.alphaShift / 8] = alpha;
        run(s);
    }
}

template <class Sw>
void DrawAll(const PixelRows& target, const Layout& layout, PixelBox box, const Texels* texels,
             const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount) {
    // Without indices, vertices are taken in consecutive threes. An incomplete last triple is
    // ignored, so 8 indices draw two triangles.
    const int triangles = indices ? indexCount / 3 : vertexCount / 3;
    CallCache cache;
    for (int i = 0; i < triangles; ++i) {
        const RenderVertex* v[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const int index = indices ? indices[i * 3 + k] : i * 3 + k;
            // An index out of range skips only its own triangle; the rest of the list is still
            // drawn.
            if (index < 0 || index >= vertexCount) {
                ok = false;
                break;
            }
            v[k] = &vertices[index];
        }
        if (ok) DrawOne<Sw>(target, layout, box, texels, v, cache);
    }
}

} // namespace

// Replaces pixels instead of blending, so a translucent colour stores its alpha as is. Where the
// layout has no alpha, the spare byte is written as 255.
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
    // Choosing the swizzle type here compiles a separate triangle path for each kind, so no layout
    // test is needed per pixel to pick it.
    switch (l.kind) {
    case Layout::Kind::Rgba: DrawAll<SwizzleRgba>(target, l, box, texels, vertices, vertexCount, indices, indexCount); break;
    case Layout::Kind::Bgra: DrawAll<SwizzleBgra>(target, l, box, texels, vertices, vertexCount, indices, indexCount); break;
    case Layout::Kind::Other: DrawAll<SwizzleAny>(target, l, box, texels, vertices, vertexCount, indices, indexCount); break;
    }
}

} // namespace Velmora::Engine::Raster
