#include "Engine/Render/RasterRenderContext.h"

#include <algorithm>
#include <cstring>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

void RasterRenderContext::Clear(Color color) {
    // As a clear of any renderer: the whole surface, whatever the clip.
    const Target t = CurrentTarget();
    if (t.rows.pixels) Raster::Fill(t.rows, t.layout, {0, 0, t.rows.width, t.rows.height}, color);
}

TextureId RasterRenderContext::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0) {
        Log::Error("[Render] cannot create a texture of " + std::to_string(width) + " x " + std::to_string(height));
        return 0;
    }
    const TextureId id = ++m_next;
    m_textures[id] = std::make_unique<Raster::Texels>(width, height, rgba);
    ++m_textureChanges;
    return id;
}

void RasterRenderContext::UpdateTexture(TextureId id, const std::uint8_t* rgba) {
    auto it = m_textures.find(id);
    if (it == m_textures.end() || !rgba) return;
    it->second->Update(rgba);
    ++m_textureChanges;
}

void RasterRenderContext::DestroyTexture(TextureId id) {
    if (m_textures.erase(id)) ++m_textureChanges;
}

void RasterRenderContext::ReleaseTextures() {
    m_textures.clear();
    ++m_textureChanges;
    DropSnapshot();
    Renew();
}

std::size_t RasterRenderContext::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, texels] : m_textures) bytes += texels->Bytes();
    return bytes;
}

Raster::PixelBox RasterRenderContext::ClipBox(const Target& target) const {
    Raster::PixelBox box{0, 0, target.rows.width, target.rows.height};
    if (!m_clip) return box;
    // Whole pixels as an SDL clip rectangle takes them: the corner and the size each cut toward zero.
    constexpr float FAR_OFF = 1e8f;
    const int x = static_cast<int>(std::clamp(m_clip->x, -FAR_OFF, FAR_OFF));
    const int y = static_cast<int>(std::clamp(m_clip->y, -FAR_OFF, FAR_OFF));
    const int w = static_cast<int>(std::clamp(m_clip->width, 0.0f, FAR_OFF));
    const int h = static_cast<int>(std::clamp(m_clip->height, 0.0f, FAR_OFF));
    box.x0 = std::max(box.x0, x);
    box.y0 = std::max(box.y0, y);
    box.x1 = std::min(box.x1, x + w);
    box.y1 = std::min(box.y1, y + h);
    if (box.x1 < box.x0) box.x1 = box.x0;
    if (box.y1 < box.y0) box.y1 = box.y0;
    return box;
}

void RasterRenderContext::DrawTriangles(TextureId texture, const RenderVertex* vertices, int vertexCount,
                                        const int* indices, int indexCount) {
    const Raster::Texels* texels = nullptr;
    if (texture) {
        auto it = m_textures.find(texture);
        // A texture that is gone draws nothing, as a renderer given a destroyed texture does.
        if (it == m_textures.end()) return;
        texels = it->second.get();
    }
    const Target t = CurrentTarget();
    if (!t.rows.pixels) return;
    Raster::DrawTriangles(t.rows, t.layout, ClipBox(t), texels, vertices, vertexCount, indices, indexCount);
}

void RasterRenderContext::SetClip(std::optional<Rect> pixels) { m_clip = pixels; }

void RasterRenderContext::DrawPicture(const std::uint8_t* rgba, int width, int height, int x, int y) {
    if (!rgba || width <= 0 || height <= 0) return;
    const Raster::Texels picture(width, height, rgba);
    const float x0 = static_cast<float>(x), y0 = static_cast<float>(y);
    const float x1 = x0 + static_cast<float>(width), y1 = y0 + static_cast<float>(height);
    const RenderVertex quad[4] = {{{x0, y0}, Color::White(), {0, 0}},
                                  {{x1, y0}, Color::White(), {1, 0}},
                                  {{x1, y1}, Color::White(), {1, 1}},
                                  {{x0, y1}, Color::White(), {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const Target t = CurrentTarget();
    if (!t.rows.pixels) return;
    Raster::DrawTriangles(t.rows, t.layout, ClipBox(t), &picture, quad, 4, indices, 6);
}

std::uint64_t RasterRenderContext::SaveSnapshot() {
    const Target t = CurrentTarget();
    const int w = t.rows.width, h = t.rows.height;
    if (!t.rows.pixels || w <= 0 || h <= 0) return 0;
    m_snapshot.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(&m_snapshot[static_cast<std::size_t>(y) * w], t.rows.pixels + static_cast<std::ptrdiff_t>(y) * t.rows.pitch,
                    static_cast<std::size_t>(w) * sizeof(std::uint32_t));
    m_snapshotWidth = w;
    m_snapshotHeight = h;
    m_snapshotLayout = t.layout;
    m_snapshotStamp = ++m_nextStamp;
    return m_snapshotStamp;
}

bool RasterRenderContext::RestoreSnapshot(std::uint64_t stamp) {
    if (stamp == 0 || stamp != m_snapshotStamp) return false;
    const Target t = CurrentTarget();
    const auto& a = t.layout;
    const auto& b = m_snapshotLayout;
    const bool sameLayout = a.redShift == b.redShift && a.greenShift == b.greenShift && a.blueShift == b.blueShift &&
                            a.alphaShift == b.alphaShift;
    if (!t.rows.pixels || t.rows.width != m_snapshotWidth || t.rows.height != m_snapshotHeight || !sameLayout) {
        m_snapshotStamp = 0;
        return false;
    }
    for (int y = 0; y < m_snapshotHeight; ++y)
        std::memcpy(t.rows.pixels + static_cast<std::ptrdiff_t>(y) * t.rows.pitch, &m_snapshot[static_cast<std::size_t>(y) * m_snapshotWidth],
                    static_cast<std::size_t>(m_snapshotWidth) * sizeof(std::uint32_t));
    m_clip.reset();
    return true;
}

void RasterRenderContext::DropSnapshot() {
    std::vector<std::uint32_t>().swap(m_snapshot);
    m_snapshotStamp = 0;
    m_snapshotWidth = m_snapshotHeight = 0;
}

std::vector<std::uint8_t> RasterRenderContext::ReadPixels() const {
    const Target t = CurrentTarget();
    const int w = t.rows.width, h = t.rows.height;
    std::vector<std::uint8_t> out;
    if (!t.rows.pixels || w <= 0 || h <= 0) return out;
    out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const auto& l = t.layout;
    std::uint8_t* o = out.data();
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = t.rows.pixels + static_cast<std::ptrdiff_t>(y) * t.rows.pitch;
        for (int x = 0; x < w; ++x, o += 4) {
            const std::uint32_t p = row[x];
            o[0] = static_cast<std::uint8_t>(p >> l.redShift);
            o[1] = static_cast<std::uint8_t>(p >> l.greenShift);
            o[2] = static_cast<std::uint8_t>(p >> l.blueShift);
            o[3] = l.alphaShift >= 0 ? static_cast<std::uint8_t>(p >> l.alphaShift) : 255;
        }
    }
    return out;
}

} // namespace Velmora::Engine
