#pragma once
#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine {

// A context that draws nothing and hands out texture ids: for measuring what comes before rasterising, and
// as the stand-in when no real surface can be had.
class NullRenderContext : public RenderContext {
public:
    explicit NullRenderContext(int width = 0, int height = 0) : m_width(width), m_height(height) {}
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void Clear(Color) override {}
    TextureId CreateTexture(int, int, const std::uint8_t*) override { return ++m_next; }
    void UpdateTexture(TextureId, const std::uint8_t*) override {}
    void DestroyTexture(TextureId) override {}
    void DrawTriangles(TextureId, const RenderVertex*, int, const int*, int) override {}
    void SetClip(std::optional<Rect>) override {}
    void DrawDebugText(const std::string&, Vector2, int, Color) override {}

private:
    int m_width, m_height;
    TextureId m_next = 0;
};

} // namespace Velmora::Engine
