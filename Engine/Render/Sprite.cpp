/*
 * Builds sprites and derives their bounds and texture coordinates. The factories all go through
 * Create, and those that make their own texture use the whole of it as the rect. LocalBounds and
 * the UV methods compute from the stored rect, pivot and scale on every call.
 */
#include "Engine/Render/Sprite.h"

#include <vector>

namespace Velmora::Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->m_texture = std::move(texture);
    s->m_rect = pixelRect;
    s->m_pivot = pivot;
    // Zero, negative and NaN scales become 100, which keeps the divisions in Size and LocalBounds
    // valid.
    s->m_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, const std::uint8_t* rgba, Vector2 pivot,
                                           float pixelsPerUnit) {
    auto tex = Texture::Create(width, height, rgba);
    return Create(tex, Rect{0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())}, pivot,
                  pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Painted(int width, int height, std::function<Image()> paint, Vector2 pivot, float pixelsPerUnit,
                                        std::string name) {
    auto tex = Texture::Painted(width, height, std::move(paint), name);
    auto s = Create(tex, Rect{0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())}, pivot, pixelsPerUnit);
    s->name = std::move(name);
    return s;
}

std::shared_ptr<Sprite> Sprite::White(int size, float pixelsPerUnit) {
    auto tex = Texture::Solid(size, size, Color::White());
    auto s = Create(tex, Rect{0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f}, pixelsPerUnit);
    s->name = "White";
    return s;
}

Bounds Sprite::LocalBounds() const {
    Vector2 size = Size();
    Vector2 pivot = PivotPixels() / m_pixelsPerUnit;
    Bounds b;
    // The centre is relative to the pivot: 100 × 50 px at 100 px per unit with pivot (0, 0) gives
    // centre (0.5, 0.25).
    b.center = Vector3{size.x / 2 - pivot.x, size.y / 2 - pivot.y, 0};
    b.extents = Vector3{size.x / 2, size.y / 2, 0};
    return b;
}

Vector2 Sprite::UvMin() const {
    if (!m_texture || m_texture->Width() == 0) return {0, 0};
    float w = static_cast<float>(m_texture->Width()), h = static_cast<float>(m_texture->Height());
    // The rect's y runs up and v runs down, so this is the top edge: y 0 and height 8 in a 32 px
    // high texture give v 0.75 here and 1 in UvMax.
    return {m_rect.x / w, 1.0f - (m_rect.y + m_rect.height) / h};
}
Vector2 Sprite::UvMax() const {
    if (!m_texture || m_texture->Width() == 0) return {1, 1};
    float w = static_cast<float>(m_texture->Width()), h = static_cast<float>(m_texture->Height());
    return {(m_rect.x + m_rect.width) / w, 1.0f - m_rect.y / h};
}

} // namespace Velmora::Engine
