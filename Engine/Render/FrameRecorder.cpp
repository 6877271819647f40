#include "Engine/Render/FrameRecorder.h"

#include <cstring>

namespace Velmora::Engine {

FrameRecorder::FrameRecorder(RenderContext& target) : RenderContext(SharedSerial{target.Serial()}), m_target(target) {}

void FrameRecorder::Recording::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    text.clear();
}

bool FrameRecorder::Recording::operator==(const Recording& o) const {
    // Vertices are plain floats: bytes that differ may draw the same (0 and -0), which only costs a frame.
    return width == o.width && height == o.height && commands == o.commands && indices == o.indices && text == o.text &&
           vertices.size() == o.vertices.size() &&
           (vertices.empty() || std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(RenderVertex)) == 0);
}

void FrameRecorder::Begin() {
    m_current.Clear();
    m_current.width = m_target.Width();
    m_current.height = m_target.Height();
    m_texturesTouched = false;
}

bool FrameRecorder::Changed() const { return !m_hasShown || m_texturesTouched || !(m_current == m_shown); }

void FrameRecorder::Replay() {
    const Recording& r = m_current;
    for (const Command& c : r.commands) {
        switch (c.kind) {
        case Kind::Clear: m_target.Clear(c.color); break;
        case Kind::Triangles:
            m_target.DrawTriangles(c.texture, r.vertices.data() + c.first, c.count, r.indices.data() + c.firstIndex,
                                   c.indexCount);
            break;
        case Kind::Clip: m_target.SetClip(c.rect); break;
        case Kind::NoClip: m_target.SetClip(std::nullopt); break;
        case Kind::Text:
            m_target.DrawDebugText(r.text.substr(static_cast<size_t>(c.first), static_cast<size_t>(c.count)),
                                   {c.rect.x, c.rect.y}, c.pixelSize, c.color);
            break;
        }
    }
    std::swap(m_current, m_shown);
    m_hasShown = true;
}

void FrameRecorder::Clear(Color color) {
    Command c;
    c.kind = Kind::Clear;
    c.color = color;
    m_current.commands.push_back(c);
}

TextureId FrameRecorder::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    m_texturesTouched = true;
    return m_target.CreateTexture(width, height, rgba);
}

void FrameRecorder::UpdateTexture(TextureId id, const std::uint8_t* rgba) {
    m_texturesTouched = true;
    m_target.UpdateTexture(id, rgba);
}

void FrameRecorder::DestroyTexture(TextureId id) {
    m_texturesTouched = true;
    m_target.DestroyTexture(id);
}

void FrameRecorder::DrawTriangles(TextureId texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                                  int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0 || !vertices || !indices) return;
    Command c;
    c.kind = Kind::Triangles;
    c.texture = texture;
    c.first = static_cast<int>(m_current.vertices.size());
    c.count = vertexCount;
    c.firstIndex = static_cast<int>(m_current.indices.size());
    c.indexCount = indexCount;
    m_current.vertices.insert(m_current.vertices.end(), vertices, vertices + vertexCount);
    m_current.indices.insert(m_current.indices.end(), indices, indices + indexCount);
    m_current.commands.push_back(c);
}

void FrameRecorder::SetClip(std::optional<Rect> pixels) {
    Command c;
    c.kind = pixels ? Kind::Clip : Kind::NoClip;
    if (pixels) c.rect = *pixels;
    m_current.commands.push_back(c);
}

void FrameRecorder::DrawDebugText(const std::string& text, Vector2 position, int pixelSize, Color color) {
    Command c;
    c.kind = Kind::Text;
    c.first = static_cast<int>(m_current.text.size());
    c.count = static_cast<int>(text.size());
    c.rect = {position.x, position.y, 0, 0};
    c.pixelSize = pixelSize;
    c.color = color;
    m_current.text += text;
    m_current.commands.push_back(c);
}

} // namespace Velmora::Engine
