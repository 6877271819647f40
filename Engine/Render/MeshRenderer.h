#pragma once
#include <memory>
#include <vector>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"

namespace Velmora::Engine {

struct MeshVertex {
    Vector3 position; // local space of the renderer's object
    Color color = Color::White();
    Vector2 uv;       // u right, v down
};

// Triangles in the object's local space with one texture (or flat colour without one), on the shared
// sorting; labels, skeleton parts and custom shapes draw through it.
class MeshRenderer : public Renderer {
public:
    void SetMesh(std::vector<MeshVertex> vertices, std::vector<int> indices);
    // Adds an axis-aligned local rectangle with the given uv rect (u0, v0 top-left … u1, v1 bottom-right).
    void AddQuad(Vector2 min, Vector2 max, Color color, Vector2 uvTopLeft = {0, 0}, Vector2 uvBottomRight = {1, 1});
    void ClearMesh();
    const std::vector<MeshVertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }
    void SetTexture(std::shared_ptr<Texture> t) { m_texture = std::move(t); }
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }

    bool WantsDraw() const override { return Renderer::WantsDraw() && !m_indices.empty(); }
    void Draw(RenderContext& context, const Camera* camera) override;
    Bounds WorldBounds() const override;

private:
    std::vector<MeshVertex> m_vertices;
    std::vector<int> m_indices;
    std::shared_ptr<Texture> m_texture;
    Color m_color = Color::White();
    std::vector<RenderVertex> m_scratch;
};

} // namespace Velmora::Engine
