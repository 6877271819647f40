#include "Engine/Render/FrameRecorder.h"

#include <algorithm>
#include <cstring>

#include "Engine/Render/SurfaceSnapshot.h"

namespace Velmora::Engine {
namespace {
// Costs in pixels written, as the software rasteriser spends its time: blending a pixel of a triangle is
// the unit; a clear fills a pixel for a fraction of that, and each draw call has a fixed cost besides.
constexpr double CLEAR_PIXEL_COST = 0.1;
constexpr double DRAW_CALL_COST = 400;
constexpr double TEXT_COST = 4000;
// A copy is kept only where what lies below the change costs more than this many whole surfaces of
// blended pixels: below that, putting the copy back (and taking it) saves too little.
constexpr double KEEP_WORTH_SURFACES = 0.25;
} // namespace

FrameRecorder::FrameRecorder(RenderContext& target)
    : RenderContext(SharedSerial{target.Serial()}), m_target(target),
      m_snapshots(dynamic_cast<ISurfaceSnapshot*>(&target)) {
    if (m_snapshots && !m_snapshots->CanSnapshot()) m_snapshots = nullptr;
}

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

bool FrameRecorder::SameCommand(const Recording& a, const Recording& b, int i) {
    const Command& x = a.commands[static_cast<size_t>(i)];
    const Command& y = b.commands[static_cast<size_t>(i)];
    if (x.kind != y.kind || x.texture != y.texture || !(x.color == y.color) || x.count != y.count ||
        x.indexCount != y.indexCount || x.pixelSize != y.pixelSize || !(x.rect == y.rect))
        return false;
    switch (x.kind) {
    case Kind::Triangles:
        return std::memcmp(a.vertices.data() + x.first, b.vertices.data() + y.first,
                           static_cast<size_t>(x.count) * sizeof(RenderVertex)) == 0 &&
               std::memcmp(a.indices.data() + x.firstIndex, b.indices.data() + y.firstIndex,
                           static_cast<size_t>(x.indexCount) * sizeof(int)) == 0;
    case Kind::Text:
        return a.text.compare(static_cast<size_t>(x.first), static_cast<size_t>(x.count), b.text,
                              static_cast<size_t>(y.first), static_cast<size_t>(y.count)) == 0;
    default: return true;
    }
}

int FrameRecorder::FirstDifference(const Recording& a, const Recording& b) {
    if (a.width != b.width || a.height != b.height) return 0;
    const int n = static_cast<int>(std::min(a.commands.size(), b.commands.size()));
    for (int i = 0; i < n; ++i)
        if (!SameCommand(a, b, i)) return i;
    return n;
}

double FrameRecorder::DrawCost(const Recording& r, int from, int to) const {
    const double w = r.width, h = r.height;
    double cost = 0;
    for (int i = from; i < to; ++i) {
        const Command& c = r.commands[static_cast<size_t>(i)];
        switch (c.kind) {
        case Kind::Clear: cost += w * h * CLEAR_PIXEL_COST; break;
        case Kind::Triangles: {
            // The bounds of its vertices, on the surface.
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (int k = c.first; k < c.first + c.count; ++k) {
                const Vector2& p = r.vertices[static_cast<size_t>(k)].position;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            const double bw = std::clamp<double>(x1, 0, w) - std::clamp<double>(x0, 0, w);
            const double bh = std::clamp<double>(y1, 0, h) - std::clamp<double>(y0, 0, h);
            cost += DRAW_CALL_COST + (bw > 0 && bh > 0 ? bw * bh : 0);
            break;
        }
        case Kind::Text: cost += TEXT_COST; break;
        default: break;
        }
    }
    return cost;
}

void FrameRecorder::Play(const Recording& r, const Command& c) {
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

void FrameRecorder::Keep(const Recording& r, int commands) {
    m_snap = {};
    const std::uint64_t stamp = m_snapshots->SaveSnapshot();
    if (!stamp) return;
    m_snap.stamp = stamp;
    m_snap.commands = commands;
    m_snap.width = r.width;
    m_snap.height = r.height;
    for (int i = 0; i < commands; ++i) {
        const Command& c = r.commands[static_cast<size_t>(i)];
        if (c.kind == Kind::Clip) m_snap.clip = c.rect;
        else if (c.kind == Kind::NoClip) m_snap.clip.reset();
        else if (c.kind == Kind::Triangles && c.texture) m_snap.textures.push_back(c.texture);
    }
    std::sort(m_snap.textures.begin(), m_snap.textures.end());
    m_snap.textures.erase(std::unique(m_snap.textures.begin(), m_snap.textures.end()), m_snap.textures.end());
    m_textureChangesSeen = m_snapshots->TextureChanges();
}

void FrameRecorder::Replay() {
    const Recording& r = m_current;
    const int n = static_cast<int>(r.commands.size());
    // Where this frame first differs from the last matters only to a surface that keeps copies.
    const int differ = m_snapshots && m_hasShown ? FirstDifference(r, m_shown) : 0;

    // The kept copy stands for the commands below it when this frame draws exactly those commands, with the
    // same textures, at the same size.
    // Every replay starts with no clip set, so the commands below the copy left the clip it records.
    int start = 0;
    m_target.SetClip(std::nullopt);
    if (m_snap.stamp) {
        const bool usable = m_snap.commands <= differ && m_snap.width == r.width && m_snap.height == r.height &&
                            m_snapshots->TextureChanges() == m_textureChangesSeen;
        if (usable && m_snapshots->RestoreSnapshot(m_snap.stamp)) {
            start = m_snap.commands;
            if (m_snap.clip) m_target.SetClip(*m_snap.clip);
        } else {
            m_snap = {};
        }
    }
    // A new copy goes where this frame first differs from the last, when that lies well above what the
    // replay starts from: the next frame likely changes there again.
    int keepAt = -1;
    if (m_snapshots && differ > start && differ < n &&
        DrawCost(r, start, differ) > KEEP_WORTH_SURFACES * static_cast<double>(r.width) * static_cast<double>(r.height))
        keepAt = differ;

    for (int i = start; i < n; ++i) {
        if (i == keepAt) Keep(r, i);
        Play(r, r.commands[static_cast<size_t>(i)]);
    }
    m_lastCommands = n;
    m_lastRestored = start;
    std::swap(m_current, m_shown);
    m_hasShown = true;
}

void FrameRecorder::TextureTouched(TextureId id) {
    if (!m_snap.stamp) return;
    if (std::binary_search(m_snap.textures.begin(), m_snap.textures.end(), id)) m_snap = {};
}

void FrameRecorder::Clear(Color color) {
    Command c;
    c.kind = Kind::Clear;
    c.color = color;
    m_current.commands.push_back(c);
}

// Texture changes reach the surface at once. One that a kept copy drew with makes the copy stale; so does
// one the recorder did not see (made straight on the surface), which the surface's count tells.
TextureId FrameRecorder::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    m_texturesTouched = true;
    const bool seen = !m_snapshots || m_snapshots->TextureChanges() == m_textureChangesSeen;
    TextureId id = m_target.CreateTexture(width, height, rgba);
    if (!seen) m_snap = {};
    TextureTouched(id);
    if (m_snapshots) m_textureChangesSeen = m_snapshots->TextureChanges();
    return id;
}

void FrameRecorder::UpdateTexture(TextureId id, const std::uint8_t* rgba) {
    m_texturesTouched = true;
    const bool seen = !m_snapshots || m_snapshots->TextureChanges() == m_textureChangesSeen;
    m_target.UpdateTexture(id, rgba);
    if (!seen) m_snap = {};
    TextureTouched(id);
    if (m_snapshots) m_textureChangesSeen = m_snapshots->TextureChanges();
}

void FrameRecorder::DestroyTexture(TextureId id) {
    m_texturesTouched = true;
    const bool seen = !m_snapshots || m_snapshots->TextureChanges() == m_textureChangesSeen;
    m_target.DestroyTexture(id);
    if (!seen) m_snap = {};
    TextureTouched(id);
    if (m_snapshots) m_textureChangesSeen = m_snapshots->TextureChanges();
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
