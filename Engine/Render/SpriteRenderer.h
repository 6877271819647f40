#pragma once
#include "Engine/Render/DrawChanges.h"
#include <memory>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Velmora::Engine {

enum class SpriteDrawMode { Simple, Tiled };

// Draws a sprite as a quad through its object's transform (rotation, scale, position), tinted by its colour
// and the material's tint, cut by the material's fill. Tiled mode repeats the sprite over `Size()` (world
// units, centred on the pivot as the sprite would be), the last tile of a row or column cut short.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) {
        m_sprite = std::move(s);
        DrawChanges::Note();
    }
    Color GetColor() const { return m_color; }
    void SetColor(Color c) {
        if (c != m_color) DrawChanges::Note();
        m_color = c;
    }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float a) {
        if (a != m_color.a) DrawChanges::Note();
        m_color.a = a;
    }
    bool FlipX() const { return m_flipX; }
    bool FlipY() const { return m_flipY; }
    void SetFlipX(bool f) {
        m_flipX = f;
        DrawChanges::Note();
    }
    void SetFlipY(bool f) {
        m_flipY = f;
        DrawChanges::Note();
    }
    SpriteDrawMode DrawMode() const { return m_mode; }
    void SetDrawMode(SpriteDrawMode m) {
        m_mode = m;
        DrawChanges::Note();
    }
    // Size in world units: the tiled area, or the sprite's own size in simple mode.
    Vector2 Size() const;
    void SetSize(Vector2 s) {
        if (s != m_size) DrawChanges::Note();
        m_size = s;
    }

    bool WantsDraw() const override { return Renderer::WantsDraw() && m_sprite && m_sprite->GetTexture(); }
    void Draw(RenderContext& context, const Camera* camera) override;
    // Local-space bounds (z extent 0) and world bounds of the drawn quad.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
    SpriteDrawMode m_mode = SpriteDrawMode::Simple;
    Vector2 m_size{1, 1};
};

} // namespace Velmora::Engine
