#include "Engine/UI/RawImage.h"


namespace Velmora::Engine::UI {

void RawImage::PopulateMesh(UiMesh& mesh, const Engine::Rect& r) {
    mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, {m_uv.x, 1 - m_uv.y}, {m_uv.xMax(), 1 - m_uv.yMax()}, m_color);
}

TextureId RawImage::ResolveTexture(RenderContext& ctx) {
    if (!m_texture) return 0;
    return m_texture->Bind(ctx);
}

} // namespace Velmora::Engine::UI
