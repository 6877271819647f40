#include "Engine/UI/RawImage.h"

#include <cmath>

namespace Velmora::Engine::UI {

void RawImage::PopulateMesh(UiMesh& mesh, const Engine::Rect& r) {
    mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, {m_uv.x, 1 - m_uv.y}, {m_uv.xMax(), 1 - m_uv.yMax()}, m_color);
}

Vector2 RawImage::DrawnPictureSize() const {
    // The rect shows the uv rect's share of the picture, so the whole picture is drawn that much larger. Along
    // an axis on which it shows no more than a texel of the full-size picture (an edge row drawn on as a
    // strip), more texels add nothing: that axis asks for none.
    const auto along = [](float drawn, float uv, int texels) {
        const float share = std::fabs(uv);
        return share * static_cast<float>(texels) > 1.0f ? drawn / share : 0.0f;
    };
    return {along(m_meshRect.width * m_drawScale.x, m_uv.width, m_texture->Width()),
            along(m_meshRect.height * m_drawScale.y, m_uv.height, m_texture->Height())};
}

TextureId RawImage::ResolveTexture(RenderContext& ctx) {
    if (!m_texture) return 0;
    // A sprite painted to fit needs no more pixels than the screen shows of it.
    return m_texture->Bind(ctx, DrawnPictureSize());
}

} // namespace Velmora::Engine::UI
