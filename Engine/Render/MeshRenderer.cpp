/*
 * Keeps a triangle mesh in local space and turns it into target-space vertices on each draw, so
 * moving the object needs no rebuilt mesh. SetMesh replaces the mesh and AddQuad appends to it;
 * both leave indices that fit the vertex list, which Draw hands to the context unchecked.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/QuadBatch.h"

namespace Velmora::Engine {

void MeshRenderer::SetMesh(std::vector<MeshVertex> vertices, std::vector<int> indices) {
    int n = static_cast<int>(vertices.size());
    for (int i : indices)
        if (i < 0 || i >= n) {
            Log::Warning("[MeshRenderer] index out of range; mesh cleared");
            ClearMesh();
            return;
        }
    // Drops a trailing partial triangle: 8 indices become 6.
    if (indices.size() % 3 != 0) indices.resize(indices.size() - indices.size() % 3);
    m_vertices = std::move(vertices);
    m_indices = std::move(indices);
}

// Local y points up while v points down, so the two min.y corners, pushed first, take the bottom
// v.
void MeshRenderer::AddQuad(Vector2 mn, Vector2 mx, Color color, Vector2 uvTL, Vector2 uvBR) {
    // New indices are offset by the vertices already there: with 4 present, the quad uses 4, 5, 6
    // and 4, 6, 7.
    int base = static_cast<int>(m_vertices.size());
    m_vertices.push_back({{mn.x, mn.y, 0}, color, {uvTL.x, uvBR.y}});
    m_vertices.push_back({{mx.x, mn.y, 0}, color, {uvBR.x, uvBR.y}});
    m_vertices.push_back({{mx.x, mx.y, 0}, color, {uvBR.x, uvTL.y}});
    m_vertices.push_back({{mn.x, mx.y, 0}, color, {uvTL.x, uvTL.y}});
    for (int i : {0, 1, 2, 0, 2, 3}) m_indices.push_back(base + i);
}

void MeshRenderer::ClearMesh() {
    m_vertices.clear();
    m_indices.clear();
}

void MeshRenderer::Draw(RenderContext& context, const Camera* camera) {
    if (!camera) return;
    TargetMapping map = TargetMapping::Of(*camera, context);
    const Transform& t = GetTransform();
    Color tint = m_color * MaterialTint();
    if (tint.a <= 0) return;
    m_scratch.resize(m_vertices.size());
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        const MeshVertex& v = m_vertices[i];
        m_scratch[i] = {map.ToTarget(t.TransformPoint(v.position)), v.color * tint, v.uv};
    }
    TextureId tex = m_texture ? m_texture->Bind(context) : 0;
    context.DrawTriangles(tex, m_scratch.data(), static_cast<int>(m_scratch.size()), m_indices.data(),
                          static_cast<int>(m_indices.size()));
}

Bounds MeshRenderer::WorldBounds() const {
    if (m_vertices.empty()) return {};
    const Transform& t = GetTransform();
    // Starts at the first vertex, since starting at the origin would pull that point into the box.
    Bounds b{t.TransformPoint(m_vertices[0].position), {}};
    for (auto& v : m_vertices) b.Encapsulate(t.TransformPoint(v.position));
    return b;
}

} // namespace Velmora::Engine
