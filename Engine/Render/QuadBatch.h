#pragma once
#include <vector>

#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine {

class Camera;
class Transform;

// Collects textured quads of one texture in target pixels and sends them in one DrawTriangles call.
class QuadBatch {
public:
    void Clear() {
        m_vertices.clear();
        m_indices.clear();
    }
    // Corners in order bottom-left, bottom-right, top-right, top-left (already in target pixels), with the uv of
    // each corner.
    void AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color);
    void AddTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c);
    void Flush(RenderContext& context, TextureId texture);
    bool Empty() const { return m_indices.empty(); }
    size_t VertexCount() const { return m_vertices.size(); }

private:
    std::vector<RenderVertex> m_vertices;
    std::vector<int> m_indices;
};

// World → target mapping of the frame being drawn.
struct TargetMapping {
    const Camera* camera = nullptr;
    int width = 0;
    int height = 0;
    static TargetMapping Of(const Camera& camera, const RenderContext& context);
    Vector2 ToTarget(Vector3 world) const;
};

} // namespace Velmora::Engine
