#pragma once
#include <memory>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Engine::UI {

// Draws a whole texture source through a uv rect (fractions of the picture, origin bottom left).
class RawImage : public Graphic {
public:
    const std::shared_ptr<UiSprite>& Texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<UiSprite> t) {
        m_texture = std::move(t);
        SetVerticesDirty();
    }
    Engine::Rect UvRect() const { return m_uv; }
    void SetUvRect(Engine::Rect uv) {
        m_uv = uv;
        SetVerticesDirty();
    }
    void PopulateMesh(UiMesh& mesh, const Engine::Rect& rect) override;
    TextureId ResolveTexture(RenderContext& ctx) override;
    Vector2 NativeSize() const override { return m_texture ? m_texture->Size() : Vector2{}; }

private:
    // The size, in target pixels, the whole picture is drawn at through the uv rect (as last drawn).
    Vector2 DrawnPictureSize() const;
    std::shared_ptr<UiSprite> m_texture;
    Engine::Rect m_uv{0, 0, 1, 1};
};

} // namespace Velmora::Engine::UI
