/*
 * Gathers triangles as indexed vertices and hands them to the context in one call, after which the
 * batch is empty again. TargetMapping supplies the pixel positions that callers put into it.
 */
#include "Engine/Render/QuadBatch.h"

#include "Engine/Render/Camera.h"

namespace Velmora::Engine {

void QuadBatch::AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color) {
    int base = static_cast<int>(m_vertices.size());
    for (int i = 0; i < 4; ++i) m_vertices.push_back({corners[i], color, uvs[i]});
    // Splits the quad along the diagonal from corner 0 to 2. A second quad has base 4 and gets
    // indices 4, 5, 6, 4, 6, 7.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (int i : idx) m_indices.push_back(base + i);
}

void QuadBatch::AddTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    int base = static_cast<int>(m_vertices.size());
    m_vertices.push_back(a);
    m_vertices.push_back(b);
    m_vertices.push_back(c);
    m_indices.push_back(base);
    m_indices.push_back(base + 1);
    m_indices.push_back(base + 2);
}

void QuadBatch::Flush(RenderContext& context, TextureId texture) {
    if (!m_indices.empty())
        context.DrawTriangles(texture, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                              static_cast<int>(m_indices.size()));
    Clear();
}

TargetMapping TargetMapping::Of(const Camera& camera, const RenderContext& context) {
    return {&camera, context.Width(), context.Height()};
}

Vector2 TargetMapping::ToTarget(Vector3 world) const {
    // With no camera, world x and y pass through unchanged.
    return camera ? camera->WorldToTarget(world, width, height) : Vector2{world.x, world.y};
}

} // namespace Velmora::Engine
