#pragma once
#include <optional>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Render/RenderContext.h"
#include "Engine/UI/UiTypes.h"

namespace Velmora::Engine::UI {

// A vertex of a UI mesh in the element's local space (y up), before the world matrix is applied.
struct UiVertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

// Triangles of one graphic in local space.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Quad from the lower-left and upper-right corners with uv corners (uv y grows downwards, as in the
    // texture's rows).
    void AddQuad(Vector2 bl, Vector2 tr, Vector2 uvBl, Vector2 uvTr, Color color);
    // Quad from four corners in the order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
};

// Everything a graphic inherits from its ancestors when it is drawn.
struct DrawState {
    Affine2 toWorld;
    float alpha = 1.0f;
    std::optional<Rect> clip; // world space
};

// Collects the triangles of a canvas, merges consecutive submissions that share a texture and a clip, and
// sends them to the render context. World space (y up) becomes target pixels (y down) here.
class UiRenderer {
public:
    explicit UiRenderer(RenderContext& ctx) : m_ctx(ctx), m_height(static_cast<float>(ctx.Height())) {}
    ~UiRenderer() { Flush(); }
    RenderContext& Context() { return m_ctx; }
    // `tint` multiplies every vertex colour; `alpha` multiplies the alpha.
    void Submit(TextureId texture, const UiMesh& mesh, const DrawState& state, Color tint = Color::White());
    void Submit(TextureId texture, const UiVertex* vertices, int vertexCount, const int* indices, int indexCount,
                const DrawState& state, Color tint = Color::White());
    void Flush();
    int DrawCalls() const { return m_drawCalls; }

private:
    RenderContext& m_ctx;
    float m_height;
    TextureId m_texture = 0;
    std::optional<Rect> m_clip;
    std::vector<RenderVertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};

} // namespace Velmora::Engine::UI
