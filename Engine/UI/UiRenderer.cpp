/*
 * Builds local-space meshes as indexed triangles and turns submitted ones into target-pixel
 * vertices gathered in one pending batch. A submission with another texture or clip first sends
 * that batch through Flush, which draws it and empties the buffers. Draw order is therefore
 * submission order, and the last batch needs a final Flush.
 */
#include "Engine/UI/UiRenderer.h"

namespace Velmora::Engine::UI {

void UiMesh::AddQuad(Vector2 bl, Vector2 tr, Vector2 uvBl, Vector2 uvTr, Color color) {
    AddQuad(UiVertex{bl, color, uvBl}, UiVertex{{bl.x, tr.y}, color, {uvBl.x, uvTr.y}}, UiVertex{tr, color, uvTr},
            UiVertex{{tr.x, bl.y}, color, {uvTr.x, uvBl.y}});
}

void UiMesh::AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br) {
    int base = static_cast<int>(vertices.size());
    vertices.push_back(bl);
    vertices.push_back(tl);
    vertices.push_back(tr);
    vertices.push_back(br);
    // Two triangles share the bottom-left to top-right diagonal; `base` shifts them past vertices
    // already in the mesh.
    for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(base + i);
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    int base = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (int i : {0, 1, 2}) indices.push_back(base + i);
}

void UiRenderer::Submit(TextureId texture, const UiMesh& mesh, const DrawState& state, Color tint) {
    Submit(texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
           static_cast<int>(mesh.indices.size()), state, tint);
}

void UiRenderer::Submit(TextureId texture, const UiVertex* v, int n, const int* idx, int ni, const DrawState& state,
                        Color tint) {
    if (n <= 0 || ni <= 0 || state.alpha <= 0.0f) return;
    if (state.clip && (state.clip->width <= 0 || state.clip->height <= 0)) return;
    // Flush draws with the stored texture and clip, so it must run before they are replaced.
    if (texture != m_texture || state.clip != m_clip) {
        Flush();
        m_texture = texture;
        m_clip = state.clip;
    }
    int base = static_cast<int>(m_vertices.size());
    for (int i = 0; i < n; ++i) {
        Vector2 w = state.toWorld.Apply(v[i].position);
        Color c = v[i].color * tint;
        c.a *= state.alpha;
        // Flips y: on a target 1080 high, world y 1000 becomes row 80.
        m_vertices.push_back(RenderVertex{{w.x, m_height - w.y}, c, v[i].uv});
    }
    for (int i = 0; i < ni; ++i) m_indices.push_back(base + idx[i]);
}

void UiRenderer::Flush() {
    if (m_indices.empty()) return;
    if (m_clip) {
        // The clip's top edge becomes the rectangle's y: height 1080 and yMax 300 give 780.
        Rect px{m_clip->x, m_height - m_clip->yMax(), m_clip->width, m_clip->height};
        m_ctx.SetClip(px);
    }
    m_ctx.DrawTriangles(m_texture, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                        static_cast<int>(m_indices.size()));
    // Lifts the clip so that later drawing on the context is not cut by it.
    if (m_clip) m_ctx.SetClip(std::nullopt);
    ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

} // namespace Velmora::Engine::UI
