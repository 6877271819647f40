/*
 * Turns a sprite, its draw mode and the object's transform into tinted quads and hands them to the
 * render context in one batch. Draw starts from LocalBounds, splits that area into tiles, cuts
 * them at the fill edge, and maps the corners from local to world to target space. Only then does
 * it choose a mipmap level and bind the texture. WorldBounds starts from the same local bounds.
 */
#include "Engine/Render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/QuadBatch.h"

namespace Velmora::Engine {

namespace {
// Shared by all sprite renderers, so Draw has to clear it before adding quads and flush it before
// returning.
QuadBatch g_batch;
constexpr int MAX_TILES = 4096; // per renderer, so a tiny sprite over a huge size cannot stall a frame
} // namespace

Vector2 SpriteRenderer::Size() const {
    if (m_mode == SpriteDrawMode::Tiled) return m_size;
    return m_sprite ? m_sprite->Size() : Vector2{};
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!m_sprite) return {};
    Bounds b = m_sprite->LocalBounds();
    if (m_mode == SpriteDrawMode::Tiled) {
        Vector2 pivot = m_sprite->Pivot();
        // The tiled area keeps the sprite's pivot fraction: 4 units wide with pivot x 0 is centred
        // at x 2, with pivot 0.5 at 0.
        b.center = Vector3{m_size.x * (0.5f - pivot.x), m_size.y * (0.5f - pivot.y), 0};
        b.extents = Vector3{m_size.x / 2, m_size.y / 2, 0};
    }
    if (m_flipX) b.center.x = -b.center.x;
    if (m_flipY) b.center.y = -b.center.y;
    return b;
}

Bounds SpriteRenderer::WorldBounds() const {
    Bounds local = LocalBounds();
    const Transform& t = GetTransform();
    Bounds out;
    // Seeded with a point inside the quad, so that the box does not also take in the world origin.
    out.center = t.TransformPoint(local.center);
    for (int i = 0; i < 4; ++i) {
        Vector3 corner{local.center.x + ((i & 1) ? local.extents.x : -local.extents.x),
                       local.center.y + ((i & 2) ? local.extents.y : -local.extents.y), 0};
        out.Encapsulate(t.TransformPoint(corner));
    }
    return out;
}

void SpriteRenderer::Draw(RenderContext& context, const Camera* camera) {
    if (!camera || !m_sprite) return;
    TargetMapping map = TargetMapping::Of(*camera, context);
    const Transform& t = GetTransform();
    Color tint = m_color * MaterialTint();
    // Leaving here, before Bind is reached, means a fully transparent sprite causes no texture
    // upload.
    if (tint.a <= 0.0f) return;
    float fill = MaterialFill();
    if (fill <= 0.0f) return;

    Bounds lb = LocalBounds();
    float x0 = lb.center.x - lb.extents.x, y0 = lb.center.y - lb.extents.y;
    float width = lb.extents.x * 2, height = lb.extents.y * 2;
    Vector2 uv0 = m_sprite->UvMin(), uv1 = m_sprite->UvMax();
    // In simple mode the tile is the whole quad, so the loops below run once.
    Vector2 tile = m_mode == SpriteDrawMode::Tiled ? m_sprite->Size() : Vector2{width, height};
    if (tile.x <= 0 || tile.y <= 0) return;
    // The small slack absorbs rounding: 3.00001 tiles give 3 columns, not a sliver of a fourth,
    // while 2.5 tiles still give 3.
    int cols = std::max(1, static_cast<int>(std::ceil(width / tile.x - 1e-4f)));
    int rows = std::max(1, static_cast<int>(std::ceil(height / tile.y - 1e-4f)));
    if (cols * rows > MAX_TILES) {
        // 64 × 64 is exactly MAX_TILES. The tiles are stretched to go on covering the area: 5000 ×
        // 1 tiles become 64 × 1 wider ones.
        cols = std::min(cols, 64);
        rows = std::min(rows, 64);
        tile = {width / static_cast<float>(cols), height / static_cast<float>(rows)};
    }
    float fillEnd = x0 + width * fill;

    g_batch.Clear();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            float lx0 = x0 + static_cast<float>(c) * tile.x;
            float ly0 = y0 + static_cast<float>(r) * tile.y;
            float lx1 = std::min(lx0 + tile.x, x0 + width);
            float ly1 = std::min(ly0 + tile.y, y0 + height);
            lx1 = std::min(lx1, fillEnd);
            // Tiles wholly past the fill edge are dropped here; the one that straddles it was
            // shortened above.
            if (lx1 <= lx0 || ly1 <= ly0) continue;
            // Fraction of the tile drawn, so a cut tile samples only its part of the sprite.
            float fu = (lx1 - lx0) / tile.x, fv = (ly1 - ly0) / tile.y;
            float u0 = uv0.x, u1 = uv0.x + (uv1.x - uv0.x) * fu;
            // v grows downwards, so a tile's bottom is uv1.y and a cut removes the sprite's top:
            // with v from 0 to 1 and fv 0.5, it samples 1 to 0.5.
            float vBottom = uv1.y, vTop = uv1.y - (uv1.y - uv0.y) * fv;
            float px0 = lx0, px1 = lx1, py0 = ly0, py1 = ly1;
            if (m_flipX) {
                px0 = -lx1;
                px1 = -lx0;
                std::swap(u0, u1);
            }
            if (m_flipY) {
                py0 = -ly1;
                py1 = -ly0;
                std::swap(vBottom, vTop);
            }
            Vector2 corners[4] = {map.ToTarget(t.TransformPoint({px0, py0, 0})),
                                  map.ToTarget(t.TransformPoint({px1, py0, 0})),
                                  map.ToTarget(t.TransformPoint({px1, py1, 0})),
                                  map.ToTarget(t.TransformPoint({px0, py1, 0}))};
            Vector2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
            g_batch.AddQuad(corners, uvs, tint);
        }
    }
    // Draw tests only the sprite; that it has a texture is what WantsDraw checks.
    const auto& tex = m_sprite->GetTexture();
    if (tex->IsSolidWhite()) {
        g_batch.Flush(context, 0);
        return;
    }
    int level = 0;
    if (tex->Mipmapped()) {
        // Texels of the sprite per target pixel along its drawn width and height; the finer axis decides.
        const Vector2 ax = map.ToTarget(t.TransformPoint({x0 + width, y0, 0})) - map.ToTarget(t.TransformPoint({x0, y0, 0}));
        const Vector2 ay = map.ToTarget(t.TransformPoint({x0, y0 + height, 0})) - map.ToTarget(t.TransformPoint({x0, y0, 0}));
        const float drawnW = std::sqrt(ax.x * ax.x + ax.y * ax.y), drawnH = std::sqrt(ay.x * ay.x + ay.y * ay.y);
        // Texels are counted over all repeats: a 64 px wide sprite repeated 4 times has 256, and
        // drawn across 128 target pixels that makes 2 texels per pixel.
        const float texW = std::fabs(uv1.x - uv0.x) * static_cast<float>(tex->Width()) * (width / tile.x);
        const float texH = std::fabs(uv1.y - uv0.y) * static_cast<float>(tex->Height()) * (height / tile.y);
        if (drawnW > 0 && drawnH > 0) level = tex->LevelFor(std::min(texW / drawnW, texH / drawnH));
    }
    g_batch.Flush(context, tex->Bind(context, level));
}

} // namespace Velmora::Engine
