/*
 * Builds the mesh for a sprite in one of four ways and picks the texture to go with it.
 * PopulateMesh falls back to the base class's flat quad without a sprite; otherwise it fits the
 * rect to the sprite's aspect where that applies and hands over to the method for the type. Sliced
 * and tiled drawing fall back to one stretched quad when a border is absent or the tiles are too
 * small or too many. Vertex positions grow upwards while v grows downwards, so the bottom edge has
 * v = 1.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Velmora::Engine::UI {
namespace {
// Maps a local point inside `r` to the uv of the whole sprite (v grows downwards).
struct UvMap {
    Engine::Rect r;
    // An empty rect maps to u = 0 or v = 1 on that axis instead of dividing by zero.
    Vector2 Of(Vector2 p) const {
        float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
        float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return {u, 1 - v};
    }
};

UiVertex V(Vector2 p, Vector2 uv, Color c) { return UiVertex{p, c, uv}; }
} // namespace

// Without a sprite, 100 pixels per unit are assumed. A sprite at 100 with a multiplier of 2 gives
// 0.5, so its borders and tiles are drawn at half size.
float Image::PixelsPerUnit() const {
    float spritePpu = m_sprite ? m_sprite->PixelsPerUnit() : 100.0f;
    return 100.0f / spritePpu / m_ppuMultiplier;
}

// The multiplier is left out here, so it changes borders and tiles but not the natural size: 200
// pixels at 50 per unit give 400.
Vector2 Image::NativeSize() const {
    if (!m_sprite) return {};
    return m_sprite->Size() * (100.0f / m_sprite->PixelsPerUnit());
}

TextureId Image::ResolveTexture(RenderContext& ctx) {
    if (!m_sprite) return 0;
    // Slices and tiles do not stretch the whole sprite over the rect, so the rect's size on screen
    // does not tell how many pixels they need.
    if (m_type != Type::Simple && m_type != Type::Filled) return m_sprite->Bind(ctx);
    // Drawn whole over its rect: a sprite painted to fit needs no more pixels than the screen shows.
    const Engine::Rect r = DrawRect(m_meshRect);
    return m_sprite->Bind(ctx, {r.width * m_drawScale.x, r.height * m_drawScale.y});
}

Engine::Rect Image::DrawRect(const Engine::Rect& r) const {
    if (!m_preserveAspect || !m_sprite || m_sprite->Height() == 0 || r.height <= 0) return r;
    float spriteRatio = static_cast<float>(m_sprite->Width()) / m_sprite->Height();
    float rectRatio = r.width / r.height;
    auto* rt = Rect();
    Vector2 pivot = rt ? rt->Pivot() : Vector2{0.5f, 0.5f};
    Engine::Rect out = r;
    // The wider shape keeps the width and gives up height, and the pivot divides the free space: a
    // 200 by 100 sprite in a 100 by 100 rect becomes 50 high, moved up 25 with a pivot of 0.5.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        out.y += (r.height - h) * pivot.y;
        out.height = h;
    } else {
        float w = r.height * spriteRatio;
        out.x += (r.width - w) * pivot.x;
        out.width = w;
    }
    return out;
}

void Image::PopulateMesh(UiMesh& mesh, const Engine::Rect& rect) {
    if (!m_sprite) {
        Graphic::PopulateMesh(mesh, rect);
        return;
    }
    Engine::Rect r = m_type == Type::Simple || m_type == Type::Filled ? DrawRect(rect) : rect;
    switch (m_type) {
    case Type::Simple: Simple(mesh, r); break;
    case Type::Sliced: m_sprite->HasBorder() ? Sliced(mesh, r) : Simple(mesh, r); break;
    case Type::Tiled: Tiled(mesh, r); break;
    case Type::Filled: Filled(mesh, r); break;
    }
}

void Image::Simple(UiMesh& mesh, const Engine::Rect& r) const {
    mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, {0, 1}, {1, 0}, m_color);
}

void Image::Sliced(UiMesh& mesh, const Engine::Rect& r) const {
    Vector4 b = m_sprite->Border();
    float w = static_cast<float>(m_sprite->Width()), h = static_cast<float>(m_sprite->Height());
    float ppu = PixelsPerUnit();
    // Borders in local units, shrunk together when the rect is smaller than both borders.
    float l = b.x * ppu, bo = b.y * ppu, ri = b.z * ppu, t = b.w * ppu;
    // Both borders shrink by the same factor so they meet without overlapping: 30 and 10 in a
    // width of 20 become 15 and 5.
    if (l + ri > r.width && l + ri > 0) {
        float s = r.width / (l + ri);
        l *= s;
        ri *= s;
    }
    if (bo + t > r.height && bo + t > 0) {
        float s = r.height / (bo + t);
        bo *= s;
        t *= s;
    }
    float xs[4] = {r.x, r.x + l, r.xMax() - ri, r.xMax()};
    float ys[4] = {r.y, r.y + bo, r.yMax() - t, r.yMax()};
    // Texture cuts use the unshrunk borders in pixels, so a small rect squeezes the border art
    // instead of cropping it.
    float us[4] = {0, b.x / w, 1 - b.z / w, 1};
    float vs[4] = {1, 1 - b.y / h, b.w / h, 0};
    for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi) {
            if (xi == 1 && yi == 1 && !m_fillCenter) continue;
            // Skips strips without area, such as a side with no border or a middle used up by
            // shrunken borders.
            if (xs[xi + 1] - xs[xi] <= 0 || ys[yi + 1] - ys[yi] <= 0) continue;
            mesh.AddQuad({xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]}, {us[xi], vs[yi]}, {us[xi + 1], vs[yi + 1]}, m_color);
        }
}

void Image::Tiled(UiMesh& mesh, const Engine::Rect& r) const {
    float ppu = PixelsPerUnit();
    float tw = m_sprite->Width() * ppu, th = m_sprite->Height() * ppu;
    // Also keeps a zero tile size out of the divisions below.
    if (tw <= 0.5f || th <= 0.5f) {
        Simple(mesh, r);
        return;
    }
    // Caps the quad count: a tiny tile over a large rect would otherwise make millions of quads.
    int nx = static_cast<int>(std::ceil(r.width / tw)), ny = static_cast<int>(std::ceil(r.height / th));
    // Multiplied as long long because the product of two large counts could overflow an int.
    if (nx * static_cast<long long>(ny) > 4096) {
        Simple(mesh, r);
        return;
    }
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            float x0 = r.x + x * tw, y0 = r.y + y * th;
            // Tiles start at the bottom left, and the last ones are cut at the right and top: a
            // width of 250 with tiles of 100 leaves 50, so u1 is 0.5.
            float x1 = std::min(x0 + tw, r.xMax()), y1 = std::min(y0 + th, r.yMax());
            float u1 = (x1 - x0) / tw, v1 = (y1 - y0) / th;
            mesh.AddQuad({x0, y0}, {x1, y1}, {0, 1}, {u1, 1 - v1}, m_color);
        }
}

void Image::Filled(UiMesh& mesh, const Engine::Rect& r) const {
    if (m_fillAmount <= 0) return;
    UvMap uv{r};
    if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
        Engine::Rect f = r;
        if (m_fillMethod == FillMethod::Horizontal) {
            f.width = r.width * m_fillAmount;
            if (m_fillOrigin == 1) f.x = r.xMax() - f.width;
        } else {
            f.height = r.height * m_fillAmount;
            if (m_fillOrigin == 1) f.y = r.yMax() - f.height;
        }
        // The uv comes from the full rect, so a partial fill reveals part of the sprite instead of
        // squeezing all of it.
        mesh.AddQuad({f.x, f.y}, {f.xMax(), f.yMax()}, uv.Of({f.x, f.y}), uv.Of({f.xMax(), f.yMax()}), m_color);
        return;
    }
    // Radial: a fan from the centre over the swept angle, cut at the rect's edges.
    Vector2 c = r.Center();
    float startDeg[4] = {270, 0, 90, 180}; // bottom, right, top, left, counter-clockwise from +x
    float start = startDeg[std::clamp(m_fillOrigin, 0, 3)] * Mathf::Deg2Rad;
    // A negative sweep runs clockwise: a fill of 0.25 clockwise turns by minus a quarter circle.
    float sweep = m_fillAmount * 2 * Mathf::PI * (m_fillClockwise ? -1.0f : 1.0f);
    // Follows a ray from the centre to the nearer of the side it meets horizontally or vertically.
    // A ray parallel to a side gets a huge distance, so the other side decides.
    auto edgePoint = [&](float a) {
        float dx = std::cos(a), dy = std::sin(a);
        float hx = r.width / 2, hy = r.height / 2;
        float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
        float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
        float t = std::min(tx, ty);
        return Vector2{c.x + dx * t, c.y + dy * t};
    };
    // A full circle gets 64 steps and a quarter 16, with at least 4 for small fills.
    const int steps = std::max(4, static_cast<int>(std::ceil(std::fabs(m_fillAmount) * 64)));
    Vector2 prev = edgePoint(start);
    // Corner angles are included so the fan follows the rect exactly.
    std::vector<float> angles;
    for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * i / steps);
    float cornerAngles[4] = {std::atan2(r.height / 2, r.width / 2), std::atan2(r.height / 2, -r.width / 2),
                             std::atan2(-r.height / 2, -r.width / 2), std::atan2(-r.height / 2, r.width / 2)};
    for (float ca : cornerAngles)
        for (int k = -2; k <= 2; ++k) {
            float a = ca + k * 2 * Mathf::PI;
            float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
            if (a > lo && a < hi) angles.push_back(a);
        }
    // Sorted in the direction of the sweep so that neighbouring angles form adjoining triangles,
    // with the start angle first to match prev.
    if (sweep < 0) std::sort(angles.begin(), angles.end(), std::greater<float>());
    else std::sort(angles.begin(), angles.end());
    for (size_t i = 1; i < angles.size(); ++i) {
        Vector2 p = edgePoint(angles[i]);
        mesh.AddTriangle(V(c, uv.Of(c), m_color), V(prev, uv.Of(prev), m_color), V(p, uv.Of(p), m_color));
        prev = p;
    }
}

} // namespace Velmora::Engine::UI
