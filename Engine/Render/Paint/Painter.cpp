/*
 * Draws by turning shapes into coverage masks and blending paint through them into the target
 * image. Shape calls build a Path and go through Fill, which rasterises and composites; strokes
 * first become a filled outline, and shadows blur the mask in between. Images and text skip
 * rasterising and feed their own alpha straight to BlendPixel, the common last step for everything
 * but Clear. Opacity is multiplied into the source alpha just before that step, so it applies
 * equally to shapes, shadows, images and text.
 */
#include "Engine/Render/Paint/Painter.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

namespace {

constexpr int SUB_ROWS = 4;

// Coverage (0..1, may exceed 1 slightly before clamping) over a rectangle of pixels.
struct Mask {
    // Target position of the first cell, then the size. A width of 0 means there is nothing to
    // draw.
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> cov;
    float& At(int x, int y) { return cov[static_cast<std::size_t>(y) * w + x]; }
};

// A non-horizontal contour side in mask coordinates, stored with yTop above yBottom. The direction
// it originally ran survives in dir: 1 for downwards, -1 for upwards, which the non-zero rule
// sums.
struct Edge {
    float yTop, yBottom, xAtTop, dxdy;
    int dir;
};

// Adds one sub-row's span to a pixel row, giving partly covered end pixels their exact share. With
// xa = 1.25, xb = 3.5 and weight 0.25, pixel 1 gains 0.1875, pixel 2 gains 0.25 and pixel 3 gains
// 0.125.
void AddSpan(float* row, int width, float xa, float xb, float weight) {
    xa = std::max(xa, 0.0f);
    xb = std::min(xb, static_cast<float>(width));
    if (xb <= xa) return;
    int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
    if (ia == ib) {
        row[ia] += (xb - xa) * weight;
        return;
    }
    row[ia] += (static_cast<float>(ia + 1) - xa) * weight;
    for (int i = ia + 1; i < ib; ++i) row[i] += weight;
    // A span clamped to the right edge has ib equal to width, one past the row, and nothing left
    // to add there.
    if (ib < width) row[ib] += (xb - static_cast<float>(ib)) * weight;
}

// Rasterises the path's contours (all treated as closed) into a mask covering the path's bounds
// grown by `pad`, limited to the clip rectangle when `clip` is set.
Mask Rasterize(const Path& path, FillRule rule, int pad, bool clip, int clipW, int clipH) {
    Mask mask;
    if (path.Empty()) return mask;
    Vector2 mn, mx;
    path.Bounds(mn, mx);
    int bx0 = static_cast<int>(std::floor(mn.x)) - pad, by0 = static_cast<int>(std::floor(mn.y)) - pad;
    int bx1 = static_cast<int>(std::ceil(mx.x)) + 1 + pad, by1 = static_cast<int>(std::ceil(mx.y)) + 1 + pad;
    if (clip) {
        // Only the mask is clipped, not the contours. Edges left of it must still be counted to
        // get the winding right, and AddSpan trims the spans they produce.
        bx0 = std::max(bx0, 0); by0 = std::max(by0, 0);
        bx1 = std::min(bx1, clipW); by1 = std::min(by1, clipH);
    }
    if (bx1 <= bx0 || by1 <= by0) return mask;
    mask.x0 = bx0; mask.y0 = by0; mask.w = bx1 - bx0; mask.h = by1 - by0;
    mask.cov.assign(static_cast<std::size_t>(mask.w) * mask.h, 0.0f);

    std::vector<Edge> edges;
    for (const auto& contour : path.Contours()) {
        const std::size_t n = contour.size();
        if (n < 2) continue;
        for (std::size_t i = 0; i < n; ++i) {
            Vector2 a = contour[i], b = contour[(i + 1) % n];
            // Horizontal sides never cross a sample line at a single point and would divide by
            // zero in the slope.
            if (a.y == b.y) continue;
            int dir = 1;
            if (a.y > b.y) { std::swap(a, b); dir = -1; }
            edges.push_back({a.y - by0, b.y - by0, a.x - bx0, (b.x - a.x) / (b.y - a.y), dir});
        }
    }
    // Order by top lets the scan below take up edges with one index that only moves forward.
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.yTop < r.yTop; });

    std::vector<const Edge*> active;
    std::vector<std::pair<float, int>> crossings;
    std::size_t next = 0;
    const float weight = 1.0f / SUB_ROWS;
    for (int y = 0; y < mask.h; ++y) {
        float* row = &mask.cov[static_cast<std::size_t>(y) * mask.w];
        for (int s = 0; s < SUB_ROWS; ++s) {
            // Samples sit at the middle of each sub-row: 0.125, 0.375, 0.625 and 0.875 below the
            // pixel's top.
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) * weight;
            while (next < edges.size() && edges[next].yTop <= sy) active.push_back(&edges[next++]);
            // An edge counts from yTop inclusive to yBottom exclusive, so a vertex where one edge
            // ends and the next begins is crossed once, not twice.
            std::erase_if(active, [sy](const Edge* e) { return e->yBottom <= sy; });
            crossings.clear();
            for (const Edge* e : active)
                if (e->yTop <= sy) crossings.emplace_back(e->xAtTop + (sy - e->yTop) * e->dxdy, e->dir);
            if (crossings.size() < 2) continue;
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                // Even-odd counts crossings, so the first to second gap is inside and the second
                // to third is outside. Non-zero adds directions, so overlapping shapes of the same
                // winding stay inside until the sum returns to 0.
                winding += rule == FillRule::NonZero ? crossings[i].second : 1;
                bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                if (inside) AddSpan(row, mask.w, crossings[i].first, crossings[i + 1].first, weight);
            }
        }
    }
    return mask;
}

// Source-over for straight alpha: the source colour is not premultiplied, and sa already includes
// coverage and opacity.
inline void BlendPixel(Pixel& d, float sr, float sg, float sb, float sa) {
    if (sa <= 0.0f) return;
    // Close enough to opaque to replace the pixel outright, skipping the mix.
    if (sa >= 0.999f) {
        d = {Color::To8(sr), Color::To8(sg), Color::To8(sb), 255};
        return;
    }
    if (d.a == 255) { // opaque destination: a plain mix, no division
        const float k = 1.0f - sa;
        // Half-transparent white over opaque black gives 127.5 + 0 + 0.5, stored as 128. Alpha
        // stays 255, so it is not written.
        d.r = static_cast<std::uint8_t>(std::clamp(sr, 0.0f, 1.0f) * sa * 255.0f + d.r * k + 0.5f);
        d.g = static_cast<std::uint8_t>(std::clamp(sg, 0.0f, 1.0f) * sa * 255.0f + d.g * k + 0.5f);
        d.b = static_cast<std::uint8_t>(std::clamp(sb, 0.0f, 1.0f) * sa * 255.0f + d.b * k + 0.5f);
        return;
    }
    const float da = d.a * (1.0f / 255.0f);
    // Half alpha over half alpha gives 0.5 + 0.5 * 0.5 = 0.75. The colours are mixed weighted by
    // alpha, then divided by this sum to become straight again.
    const float oa = sa + da * (1.0f - sa);
    if (oa <= 0.0f) return;
    const float k = da * (1.0f - sa);
    const float inv = 1.0f / oa;
    d.r = Color::To8((sr * sa + d.r * (1.0f / 255.0f) * k) * inv);
    d.g = Color::To8((sg * sa + d.g * (1.0f / 255.0f) * k) * inv);
    d.b = Color::To8((sb * sa + d.b * (1.0f / 255.0f) * k) * inv);
    d.a = Color::To8(oa);
}

// Blends paint into the target wherever the mask has coverage, with the mask moved by (dx, dy).
// Gradients are evaluated at the final target pixel, so they do not move with that offset.
void CompositeMask(Image& target, const Mask& mask, int dx, int dy, const Paint& paint, float opacity) {
    const bool solid = paint.kind == Paint::Kind::Solid;
    const Color c = paint.color;
    for (int y = 0; y < mask.h; ++y) {
        const int ty = mask.y0 + y + dy;
        if (ty < 0 || ty >= target.Height()) continue;
        const float* row = &mask.cov[static_cast<std::size_t>(y) * mask.w];
        Pixel* out = &target.Pixels()[static_cast<std::size_t>(ty) * target.Width()];
        for (int x = 0; x < mask.w; ++x) {
            const float cv = row[x];
            if (cv <= 0.002f) continue;
            const int tx = mask.x0 + x + dx;
            if (tx < 0 || tx >= target.Width()) continue;
            const Color col = solid ? c : paint.At(tx + 0.5f, ty + 0.5f);
            // Rounding in the summed spans can push coverage just above 1, hence the cap.
            BlendPixel(out[tx], col.r, col.g, col.b, std::min(cv, 1.0f) * col.a * opacity);
        }
    }
}

// One box pass along rows (horizontal) of a w × h float plane.
void BoxPass(std::vector<float>& data, std::vector<float>& scratch, int w, int h, int radius, bool horizontal) {
    // Columns are handled as lines whose neighbouring entries lie w floats apart, so one loop
    // serves both directions.
    const int len = horizontal ? w : h, lines = horizontal ? h : w;
    const int stride = horizontal ? 1 : w;
    const float inv = 1.0f / static_cast<float>(2 * radius + 1);
    std::vector<float>& line = scratch;
    for (int l = 0; l < lines; ++l) {
        float* base = horizontal ? &data[static_cast<std::size_t>(l) * w] : &data[static_cast<std::size_t>(l)];
        // Copy the line out with `radius` zeros each side, then run the sliding sum without bounds checks.
        line.assign(static_cast<std::size_t>(len + 2 * radius + 1), 0.0f);
        for (int i = 0; i < len; ++i) line[static_cast<std::size_t>(i + radius)] = base[static_cast<std::ptrdiff_t>(i) * stride];
        float sum = 0;
        // The first window covers the left padding and the first radius + 1 values, which centres
        // it on entry 0.
        for (int i = 0; i < 2 * radius + 1; ++i) sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < len; ++i) {
            base[static_cast<std::ptrdiff_t>(i) * stride] = sum * inv;
            // Slides the window by one: the entering value is added and the leaving one dropped,
            // so the cost does not grow with the radius. The extra slot at the end of the line
            // keeps the last read in range. At radius 1, a lone 1 spreads to three entries of 1/3.
            sum += line[static_cast<std::size_t>(i + 2 * radius + 1)] - line[static_cast<std::size_t>(i)];
        }
    }
}

// Repeated box blurs approach a Gaussian. Each pass spreads values by radius, so the total reach
// is three times the radius. Whatever lies beyond the plane counts as zero, so values near the
// border fade unless the caller has padded it.
void GaussianLike(std::vector<float>& data, int w, int h, int radius) {
    if (radius <= 0) return;
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(data, scratch, w, h, radius, true);
        BoxPass(data, scratch, w, h, radius, false);
    }
}

// Shoelace sum, positive for points running clockwise on screen since y points down. The square
// (0,0), (1,0), (1,1), (0,1) gives 1. Callers use the sign to bring pieces to one winding.
float SignedArea(const std::vector<Vector2>& pts) {
    float a = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vector2 p = pts[i], q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

// Outline of a stroke as a union of same-winding pieces, so the non-zero rule merges them.
Path StrokeOutline(const Path& path, float width) {
    Path out;
    const float hw = width * 0.5f;
    for (std::size_t c = 0; c < path.Contours().size(); ++c) {
        // A copy, because a closed contour gets its first point appended so that the loop also
        // covers the closing side.
        std::vector<Vector2> pts = path.Contours()[c];
        if (pts.size() < 2) {
            // A lone point has no direction, so it becomes a dot as wide as the stroke.
            if (pts.size() == 1) out.AddCircle(pts[0], hw);
            continue;
        }
        const bool closed = path.Closed(c);
        if (closed) pts.push_back(pts.front());
        Vector2 prevDir{};
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            Vector2 a = pts[i], b = pts[i + 1];
            Vector2 d = (b - a).Normalized();
            // Repeated points give no direction. Skipping them leaves prevDir as it was, so the
            // next join still compares real segments.
            if (d.SqrLength() == 0) continue;
            // The segment's normal scaled to half the width; adding and subtracting it gives the
            // long sides of the quad.
            Vector2 n{-d.y * hw, d.x * hw};
            std::vector<Vector2> quad{a + n, b + n, b - n, a - n};
            // Each piece must wind the same way as the circles, which have positive area. Opposite
            // windings would cancel to 0 where pieces overlap and leave holes under the non-zero
            // rule.
            if (SignedArea(quad) < 0) std::reverse(quad.begin(), quad.end());
            out.AddPolygon(quad);
            // Joins: a round piece where the direction turns sharply; on gentle turns two thin wedges
            // close the gap on the outer side (cheaper than a circle per flattened curve point).
            const bool sharp = prevDir.SqrLength() == 0 || Vector2::Dot(prevDir, d) < 0.9f;
            // A dot product below 0.9 means a turn of more than about 26 degrees. The first
            // segment has no previous direction and also lands here, which gives an open path its
            // starting cap and a closed one its join at the first point.
            if (sharp) {
                out.AddCircle(a, hw);
            } else {
                const Vector2 pn{-prevDir.y * hw, prevDir.x * hw};
                // One wedge fills the gap outside the bend; the other falls where the quads
                // already overlap, and same-winding overlap does no harm. Trying both signs avoids
                // working out which side is outer.
                for (float sign : {1.0f, -1.0f}) {
                    std::vector<Vector2> wedge{a, a + pn * sign, a + n * sign};
                    const float area = SignedArea(wedge);
                    // When the direction barely changes the wedge has almost no area and there is
                    // no gap to fill.
                    if (std::abs(area) < 1e-6f) continue;
                    if (area < 0) std::reverse(wedge.begin(), wedge.end());
                    out.AddPolygon(wedge);
                }
            }
            prevDir = d;
        }
        // The loop puts round pieces only at segment starts, so the far end of an open path needs
        // its own cap.
        if (!closed) out.AddCircle(pts.back(), hw);
    }
    return out;
}

} // namespace

// Overwrites every pixel, alpha included, without blending and without applying the opacity.
void Painter::Clear(Color color) {
    m_Target.Fill({color.R8(), color.G8(), color.B8(), color.A8()});
}

void Painter::Fill(const Path& path, const Paint& paint, FillRule rule) {
    Mask mask = Rasterize(path, rule, 0, true, m_Target.Width(), m_Target.Height());
    CompositeMask(m_Target, mask, 0, 0, paint, m_Opacity);
}

void Painter::Stroke(const Path& path, float width, const Paint& paint) {
    if (width <= 0) return;
    // The outline consists of overlapping pieces; even-odd would punch holes where two of them
    // meet.
    Fill(StrokeOutline(path, width), paint, FillRule::NonZero);
}

void Painter::FillRect(float x, float y, float w, float h, const Paint& paint) {
    Fill(Path().AddRect(x, y, w, h), paint);
}

void Painter::FillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint) {
    Fill(Path().AddRoundedRect(x, y, w, h, radius), paint);
}

void Painter::StrokeRoundedRect(float x, float y, float w, float h, float radius, float width, const Paint& paint) {
    Path ring;
    ring.AddRoundedRect(x, y, w, h, radius);
    // The inner edge is inset by width on each side and its corner radius shrinks by the same
    // amount, which keeps the band even around corners: radius 8 with width 2 leaves 6. Even-odd
    // then removes the inner shape, although both wind the same way.
    ring.AddRoundedRect(x + width, y + width, w - 2 * width, h - 2 * width, std::max(radius - width, 0.0f));
    Fill(ring, paint, FillRule::EvenOdd);
}

void Painter::FillCircle(Vector2 centre, float radius, const Paint& paint) { Fill(Path().AddCircle(centre, radius), paint); }

// The stroke is centred on the radius: radius 10 with width 4 covers distances 8 to 12. When the
// width reaches the centre there is no inner circle and the result is a full disc.
void Painter::StrokeCircle(Vector2 centre, float radius, float width, const Paint& paint) {
    Path ring;
    ring.AddCircle(centre, radius + width * 0.5f);
    if (radius - width * 0.5f > 0) ring.AddCircle(centre, radius - width * 0.5f);
    Fill(ring, paint, FillRule::EvenOdd);
}

void Painter::FillEllipse(Vector2 centre, float rx, float ry, const Paint& paint) {
    Fill(Path().AddEllipse(centre, rx, ry), paint);
}

void Painter::FillPolygon(const std::vector<Vector2>& points, const Paint& paint) { Fill(Path().AddPolygon(points), paint); }

void Painter::DrawLine(Vector2 a, Vector2 b, float width, const Paint& paint) {
    Stroke(Path().MoveTo(a).LineTo(b), width, paint);
}

void Painter::DropShadow(const Path& path, Color color, float blurRadius, Vector2 offset) {
    // Half the blur radius goes to each of the three box passes. A blurRadius of 8 gives box 4 and
    // pad 14: 12 pixels of reach plus 2 to spare.
    const int box = std::max(0, static_cast<int>(std::lround(blurRadius * 0.5f)));
    const int pad = box * 3 + 2;
    // Left unclipped because parts of the shape outside the target can still cast blur or an
    // offset shadow into it.
    Mask mask = Rasterize(path, FillRule::NonZero, pad, false, 0, 0);
    if (mask.w == 0) return;
    // Excess coverage must go before the blur, which would spread it into neighbouring pixels
    // where the later cap cannot catch it.
    for (float& v : mask.cov) v = std::min(v, 1.0f);
    GaussianLike(mask.cov, mask.w, mask.h, box);
    CompositeMask(m_Target, mask, static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)),
                  Paint(color), m_Opacity);
}

void Painter::DrawImage(const Image& source, int x, int y, Color tint) {
    // Tint alpha and opacity are the same for the whole image, so they are combined once.
    const float ta = tint.a * m_Opacity;
    for (int j = 0; j < source.Height(); ++j) {
        const int ty = y + j;
        if (ty < 0 || ty >= m_Target.Height()) continue;
        Pixel* out = &m_Target.Pixels()[static_cast<std::size_t>(ty) * m_Target.Width()];
        const Pixel* in = &source.Pixels()[static_cast<std::size_t>(j) * source.Width()];
        for (int i = 0; i < source.Width(); ++i) {
            const int tx = x + i;
            if (tx < 0 || tx >= m_Target.Width() || in[i].a == 0) continue;
            const Pixel s = in[i];
            BlendPixel(out[tx], s.r / 255.0f * tint.r, s.g / 255.0f * tint.g, s.b / 255.0f * tint.b, s.a / 255.0f * ta);
        }
    }
}

void Painter::DrawImageScaled(const Image& source, float x, float y, float w, float h, Color tint) {
    if (source.Empty() || w <= 0 || h <= 0) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(x))), y0 = std::max(0, static_cast<int>(std::floor(y)));
    const int x1 = std::min(m_Target.Width(), static_cast<int>(std::ceil(x + w)));
    const int y1 = std::min(m_Target.Height(), static_cast<int>(std::ceil(y + h)));
    // Source pixels per target pixel: a 2-pixel-wide source drawn 4 wide gives 0.5.
    const float sx = source.Width() / w, sy = source.Height() / h;
    for (int ty = y0; ty < y1; ++ty) {
        for (int tx = x0; tx < x1; ++tx) {
            // Maps the target pixel's centre into the source, shifted by half so that whole
            // numbers fall on source pixel centres. For that 2-to-4 case at x = 0, target pixel 0
            // gives u = -0.25, a blend of columns -1 and 0.
            const float u = (tx + 0.5f - x) * sx - 0.5f, v = (ty + 0.5f - y) * sy - 0.5f;
            if (u < -0.5f || v < -0.5f || u > source.Width() - 0.5f || v > source.Height() - 0.5f) continue;
            const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
            const float fu = u - iu, fv = v - iv;
            float acc[4] = {0, 0, 0, 0};
            const float wts[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
            // Neighbours beyond the source read as transparent, so the picture's outer edge fades
            // slightly instead of repeating its last row or column.
            const Pixel px[4] = {source.At(iu, iv), source.At(iu + 1, iv), source.At(iu, iv + 1), source.At(iu + 1, iv + 1)};
            for (int k = 0; k < 4; ++k) {
                // Colours are weighted by alpha as well as distance, so the hidden colour of
                // transparent pixels does not bleed into edges. Dividing by the summed alpha below
                // restores straight colour.
                const float a = px[k].a / 255.0f * wts[k];
                acc[0] += px[k].r / 255.0f * a; acc[1] += px[k].g / 255.0f * a; acc[2] += px[k].b / 255.0f * a; acc[3] += a;
            }
            if (acc[3] <= 0.0f) continue;
            BlendPixel(m_Target.Pixels()[static_cast<std::size_t>(ty) * m_Target.Width() + tx], acc[0] / acc[3] * tint.r,
                       acc[1] / acc[3] * tint.g, acc[2] / acc[3] * tint.b, acc[3] * tint.a * m_Opacity);
        }
    }
}

void Painter::DrawText(const std::string& text, Vector2 anchor, const TextStyle& style) {
    const TextMask& mask = Fonts::Render(text, style.size, style.weight);
    if (mask.width == 0) return;
    // Ink alignment applies only when there is ink; a text of spaces falls back to its advance
    // width.
    const bool ink = style.alignInk && mask.HasInk();
    float ox = anchor.x;
    switch (style.align) {
    case TextAlign::Left: ox -= ink ? mask.inkLeft : 0; break;
    // Ink from 2 to 10 shifts the origin left by 6, which puts the middle of the visible glyphs on
    // the anchor.
    case TextAlign::Centre: ox -= ink ? (mask.inkLeft + mask.inkRight) * 0.5f : mask.width * 0.5f; break;
    case TextAlign::Right: ox -= ink ? mask.inkRight : mask.width; break;
    }
    float oy = anchor.y;
    switch (style.baseline) {
    case TextBaseline::Top: break;
    // Uses the ink whenever there is some, whatever alignInk says; that flag affects only the
    // horizontal placement.
    case TextBaseline::Middle: oy -= mask.HasInk() ? (mask.inkTop + mask.inkBottom) * 0.5f : mask.height * 0.5f; break;
    case TextBaseline::Baseline: oy -= mask.ascent; break;
    case TextBaseline::Bottom: oy -= mask.height; break;
    }
    // Whole-pixel placement lets each mask byte map to one target pixel without resampling.
    const int x0 = static_cast<int>(std::lround(ox)), y0 = static_cast<int>(std::lround(oy));
    const bool solid = style.paint.kind == Paint::Kind::Solid;
    for (int j = 0; j < mask.height; ++j) {
        const int ty = y0 + j;
        if (ty < 0 || ty >= m_Target.Height()) continue;
        for (int i = 0; i < mask.width; ++i) {
            const std::uint8_t a = mask.alpha[static_cast<std::size_t>(j) * mask.width + i];
            const int tx = x0 + i;
            if (a == 0 || tx < 0 || tx >= m_Target.Width()) continue;
            const Color c = solid ? style.paint.color : style.paint.At(tx + 0.5f, ty + 0.5f);
            BlendPixel(m_Target.Pixels()[static_cast<std::size_t>(ty) * m_Target.Width() + tx], c.r, c.g, c.b,
                       a / 255.0f * c.a * m_Opacity);
        }
    }
}

// Renders through the same Fonts call as DrawText. Only the style's size and weight matter;
// alignment, baseline, alignInk and paint have no effect on the result.
Vector2 Painter::MeasureText(const std::string& text, const TextStyle& style) {
    const TextMask& mask = Fonts::Render(text, style.size, style.weight);
    if (mask.HasInk()) return {static_cast<float>(mask.inkRight - mask.inkLeft), static_cast<float>(mask.inkBottom - mask.inkTop)};
    return {static_cast<float>(mask.width), static_cast<float>(mask.height)};
}

void BlurImage(Image& image, int radius) {
    if (radius <= 0 || image.Empty()) return;
    const int w = image.Width(), h = image.Height();
    const std::size_t n = static_cast<std::size_t>(w) * h;
    // Red, green, blue and alpha as separate planes, the colours premultiplied so that transparent
    // pixels add no colour to their neighbours.
    std::vector<float> planes[4];
    for (auto& p : planes) p.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Pixel p = image.Pixels()[i];
        const float a = p.a / 255.0f;
        planes[0][i] = p.r / 255.0f * a; planes[1][i] = p.g / 255.0f * a; planes[2][i] = p.b / 255.0f * a; planes[3][i] = a;
    }
    // The image does not grow, so content near its border fades towards transparent and needs a
    // margin to keep its full blur.
    for (auto& p : planes) GaussianLike(p, w, h, radius);
    for (std::size_t i = 0; i < n; ++i) {
        const float a = planes[3][i];
        // Dividing by an almost zero alpha would only magnify rounding noise, so such pixels are
        // cleared.
        if (a <= 1e-4f) { image.Pixels()[i] = {}; continue; }
        image.Pixels()[i] = {Color::To8(planes[0][i] / a), Color::To8(planes[1][i] / a), Color::To8(planes[2][i] / a), Color::To8(a)};
    }
}

} // namespace Velmora::Engine
