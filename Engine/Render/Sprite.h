#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Engine/Math/Rect.h"
#include "Engine/Render/Texture.h"

namespace Velmora::Engine {

// A rectangle of a texture with a pivot and a scale to world units. The pixel rect is in texture pixels
// with its origin at the bottom left (y up), like the world; the pivot is normalised within the rect
// (0.5, 0.5 is the centre).
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vector2 pivot,
                                          float pixelsPerUnit);
    // A whole new texture from RGBA pixels (top row first).
    static std::shared_ptr<Sprite> FromPixels(int width, int height, const std::uint8_t* rgba, Vector2 pivot,
                                              float pixelsPerUnit);
    // A whole new texture painted when first needed (Texture::Painted): the size is given up front, the
    // pixels come from `paint` only when something draws them or asks for them; `name` names the sprite.
    static std::shared_ptr<Sprite> Painted(int width, int height, std::function<Image()> paint, Vector2 pivot, float pixelsPerUnit,
                                           std::string name = {});
    // A white square (4 × 4 at 4 px per unit, pivot at the centre unless told): tinted for flat shapes.
    static std::shared_ptr<Sprite> White(int size = 4, float pixelsPerUnit = 4.0f);

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    Rect TextureRect() const { return m_rect; }
    Vector2 Pivot() const { return m_pivot; }
    // Pivot in pixels from the rect's bottom-left corner.
    Vector2 PivotPixels() const { return {m_pivot.x * m_rect.width, m_pivot.y * m_rect.height}; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    // Size in world units.
    Vector2 Size() const { return {m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit}; }
    // Local bounds (around the pivot, z extent 0).
    Bounds LocalBounds() const;
    // UVs of the rect (u right, v down as the texture is stored).
    Vector2 UvMin() const;
    Vector2 UvMax() const;

    std::string name;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100.0f;
};

} // namespace Velmora::Engine
