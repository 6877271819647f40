/*
 * Draws into the 32-bit rows that CurrentTarget hands out, either at once or through a list. With
 * helper threads, DrawTriangles copies each draw into shared vertex and index lists, and Flush
 * later rasterises them in order, split into bands of rows when there is enough to draw. Calls
 * that read or overwrite pixels, or change a texture, flush first, so the surface ends up as if
 * each draw had happened when it was asked for. Gathered draws point at their texels, which must
 * therefore live until the flush. Without helpers the list stays empty and flushing does nothing.
 */
#include "Engine/Render/RasterRenderContext.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

namespace {
// Below this many pixels (the gathered draws' bounding boxes together) a frame is drawn by the caller
// alone: waking the helpers would cost more than it saves.
constexpr std::int64_t PARALLEL_AREA = 96 * 1024;
// Rows a band holds at the least.
constexpr int MIN_BAND_ROWS = 16;

// hardware_concurrency may return 0 when the count is unknown; that gives no helpers, as one core
// does. Eight cores give min(7, 3) = 3 helpers, four threads with the caller.
int DefaultHelpers() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : static_cast<int>(std::min(cores - 1, 3u));
}
} // namespace

// Threads that each draw bands of rows for a flush, asleep between flushes.
struct RasterRenderContext::Bands {
    // The threads start in the constructor's body, when the mutex, conditions and counters
    // declared below already exist for Work to use.
    explicit Bands(int helpers) {
        for (int i = 0; i < helpers; ++i) m_threads.emplace_back([this] { Work(); });
    }
    ~Bands() {
        {
            // Set under the lock, so a helper that has just tested its condition and is about to
            // sleep cannot miss the wake-up and leave join waiting for ever.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) t.join();
    }
    int Helpers() const { return static_cast<int>(m_threads.size()); }

    // Runs job(band) for every band 0..bands-1, the caller and the helpers taking the next band left until
    // none is; returns when all are drawn.
    void Run(int bands, const std::function<void(int)>& job) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_job = &job;
            m_bands = bands;
            m_next.store(0);
            // Counts helpers, not bands: one that wakes too late to find a band still reports in.
            // Run thus returns only when no helper can touch the job, which belongs to the caller
            // and dies soon after.
            m_left = Helpers();
            ++m_generation;
        }
        m_wake.notify_all();
        Take();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_left == 0; });
        m_job = nullptr;
    }

private:
    // Each fetch_add hands a band to exactly one thread. The counter overshoots, since each thread
    // stops on a number past the end: 8 bands and 4 threads leave it at 12. m_job and m_bands are
    // read without the lock because they stay fixed until all helpers have reported in.
    void Take() {
        for (int band = m_next.fetch_add(1); band < m_bands; band = m_next.fetch_add(1)) (*m_job)(band);
    }
    void Work() {
        // The last job this helper joined. Comparing numbers lets it join each job once, ignore
        // spurious wakes, and still join if it was not yet asleep at the notify: a thread that
        // starts after the first Run sees 1 against 0.
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
                if (m_stop) return;
                seen = m_generation;
            }
            Take();
            std::lock_guard<std::mutex> lock(m_mutex);
            if (--m_left == 0) m_done.notify_one();
        }
    }

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    // Borrowed from Run's caller, and set only while Run is under way.
    const std::function<void(int)>* m_job = nullptr;
    std::atomic<int> m_next{0};
    int m_bands = 0, m_left = 0;
    std::uint64_t m_generation = 0;
    bool m_stop = false;
};

RasterRenderContext::RasterRenderContext() : m_helpers(DefaultHelpers()) {}
RasterRenderContext::~RasterRenderContext() = default;

// Flushes before the count changes: with 0 helpers later draws go straight to the surface, and
// older ones still in the list would land on top of them. Resetting the bands joins the old
// threads; the next flush that shares its work starts new ones.
void RasterRenderContext::SetHelpers(int helpers) {
    Flush();
    m_helpers = std::clamp(helpers, 0, 15);
    m_bands.reset();
}

// Called by several threads at once during a flush. It only reads the lists, and each call writes
// only rows in [fromRow, toRow), so the bands need no locking among themselves. Overlapping draws
// blend correctly because each band walks the list in the order it was gathered.
void RasterRenderContext::DrawGathered(const Target& target, int fromRow, int toRow) const {
    for (const Gathered& g : m_gathered) {
        Raster::PixelBox box = g.clip;
        box.y0 = std::max(box.y0, fromRow);
        box.y1 = std::min(box.y1, toRow);
        if (box.y1 <= box.y0) continue;
        Raster::DrawTriangles(target.rows, target.layout, box, g.texels, m_vertices.data() + g.firstVertex, g.vertexCount,
                              g.indexCount < 0 ? nullptr : m_indices.data() + g.firstIndex, std::max(g.indexCount, 0));
    }
}

void RasterRenderContext::Flush() {
    if (m_gathered.empty()) return;
    const Target t = CurrentTarget();
    // With no pixels to draw to, the gathered draws are still dropped below, not kept for a later
    // target.
    if (t.rows.pixels) {
        const int rows = t.rows.height;
        if (m_helpers <= 0 || m_gatheredArea < PARALLEL_AREA || rows < 2 * MIN_BAND_ROWS) {
            DrawGathered(t, 0, rows);
        } else {
            if (!m_bands || m_bands->Helpers() != m_helpers) m_bands = std::make_unique<Bands>(m_helpers);
            // Twice as many bands as threads, so one that finds its rows busier is helped by the others.
            const int bands = std::min(2 * (m_helpers + 1), rows / MIN_BAND_ROWS);
            // Neighbouring bands share the same rounded edge, so no row is missed or drawn twice.
            // With 3 helpers and 100 rows, min(8, 6) = 6 bands start at rows 0, 16, 33, 50, 66 and
            // 83.
            const std::function<void(int)> job = [&](int band) {
                DrawGathered(t, rows * band / bands, rows * (band + 1) / bands);
            };
            m_bands->Run(bands, job);
        }
    }
    // clear keeps the vectors' capacity, so later frames of similar size gather without allocating
    // again.
    m_gathered.clear();
    m_vertices.clear();
    m_indices.clear();
    m_gatheredArea = 0;
}

// Without the flush, draws gathered earlier would appear on top of the cleared surface.
void RasterRenderContext::Clear(Color color) {
    // As a clear of any renderer: the whole surface, whatever the clip.
    Flush();
    const Target t = CurrentTarget();
    if (t.rows.pixels) Raster::Fill(t.rows, t.layout, {0, 0, t.rows.width, t.rows.height}, color);
}

// Returns 0 on failure, the id DrawTriangles takes as "no texture". A side beyond the limit of
// Texels still gets an id, but its texture holds nothing.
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

// The size stays that of creation, so rgba must hold width * height * 4 bytes of it. Null is
// ignored here, whereas at creation it means all transparent.
void RasterRenderContext::UpdateTexture(TextureId id, const std::uint8_t* rgba) {
    auto it = m_textures.find(id);
    if (it == m_textures.end() || !rgba) return;
    Flush(); // draws gathered before the change show the texture as it was
    it->second->Update(rgba);
    ++m_textureChanges;
}

void RasterRenderContext::DestroyTexture(TextureId id) {
    if (!m_textures.count(id)) return;
    // Gathered draws hold plain pointers to the texels that erase is about to free.
    Flush();
    m_textures.erase(id);
    ++m_textureChanges;
}

void RasterRenderContext::ReleaseTextures() {
    Flush();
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
    // The clamp keeps the conversion within int, and x + w at most 2e8. As position and size are
    // cut separately, x 10.7 with width 20.9 covers columns 10 to 29, not up to 30.
    const int x = static_cast<int>(std::clamp(m_clip->x, -FAR_OFF, FAR_OFF));
    const int y = static_cast<int>(std::clamp(m_clip->y, -FAR_OFF, FAR_OFF));
    const int w = static_cast<int>(std::clamp(m_clip->width, 0.0f, FAR_OFF));
    const int h = static_cast<int>(std::clamp(m_clip->height, 0.0f, FAR_OFF));
    box.x0 = std::max(box.x0, x);
    box.y0 = std::max(box.y0, y);
    box.x1 = std::min(box.x1, x + w);
    box.y1 = std::min(box.y1, y + h);
    // A clip wholly off the surface becomes an empty box, not a reversed one: x 900, width 50 on
    // 800 columns gives 900 to 800, then 900 to 900. The clamps in DrawTriangles rely on this
    // order.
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
    if (!t.rows.pixels || !vertices || vertexCount <= 0) return;
    // Worked out now, so a later SetClip does not affect a draw already gathered.
    const Raster::PixelBox clip = ClipBox(t);
    if (m_helpers <= 0) {
        Raster::DrawTriangles(t.rows, t.layout, clip, texels, vertices, vertexCount, indices, indexCount);
        return;
    }
    // Gathered for the flush, with the part of the surface it may touch counted towards sharing it out.
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    // Pixels that lo..hi may touch within the clip: 10.2 to 20.7 gives 10 + 1 = 11. A range wholly
    // outside clamps to one edge and counts 0.
    const auto span = [](float lo, float hi, int from, int to) {
        const float a = std::clamp(lo, static_cast<float>(from), static_cast<float>(to));
        const float b = std::clamp(hi, static_cast<float>(from), static_cast<float>(to));
        return b > a ? static_cast<std::int64_t>(b - a) + 1 : 0;
    };
    m_gatheredArea += span(x0, x1, clip.x0, clip.x1) * span(y0, y1, clip.y0, clip.y1);
    // Offsets, not pointers, because the lists may move as they grow; they are taken before the
    // inserts below, so they mark where this draw begins. Indices stay relative to the draw's own
    // vertices, and an index count of -1 marks a draw without indices.
    m_gathered.push_back({texels, clip, m_vertices.size(), m_indices.size(), vertexCount, indices ? indexCount : -1});
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    if (indices && indexCount > 0) m_indices.insert(m_indices.end(), indices, indices + indexCount);
}

void RasterRenderContext::SetClip(std::optional<Rect> pixels) { m_clip = pixels; }

void RasterRenderContext::DrawPicture(const std::uint8_t* rgba, int width, int height, int x, int y) {
    if (!rgba || width <= 0 || height <= 0) return;
    // Lives only for this call, so it cannot be gathered: the list would keep a pointer to it. The
    // quad is drawn directly instead, after a flush that puts earlier draws beneath it.
    const Raster::Texels picture(width, height, rgba);
    const float x0 = static_cast<float>(x), y0 = static_cast<float>(y);
    const float x1 = x0 + static_cast<float>(width), y1 = y0 + static_cast<float>(height);
    const RenderVertex quad[4] = {{{x0, y0}, Color::White(), {0, 0}},
                                  {{x1, y0}, Color::White(), {1, 0}},
                                  {{x1, y1}, Color::White(), {1, 1}},
                                  {{x0, y1}, Color::White(), {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    Flush();
    const Target t = CurrentTarget();
    if (!t.rows.pixels) return;
    Raster::DrawTriangles(t.rows, t.layout, ClipBox(t), &picture, quad, 4, indices, 6);
}

// Keeps one snapshot at a time; a new one makes the previous stamp useless. Returning 0 means
// nothing was saved, and an earlier snapshot then stays valid.
std::uint64_t RasterRenderContext::SaveSnapshot() {
    Flush();
    const Target t = CurrentTarget();
    const int w = t.rows.width, h = t.rows.height;
    if (!t.rows.pixels || w <= 0 || h <= 0) return 0;
    m_snapshot.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Row by row, because the target's pitch may exceed its width while the snapshot is packed
    // tight.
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
    // Zero is refused by itself because it is also the stored stamp when no snapshot is held, and
    // would otherwise match.
    if (stamp == 0 || stamp != m_snapshotStamp) return false;
    Flush();
    const Target t = CurrentTarget();
    const auto& a = t.layout;
    const auto& b = m_snapshotLayout;
    // Pixels are copied back raw, so their channels must sit at the same bits as when saved.
    const bool sameLayout = a.redShift == b.redShift && a.greenShift == b.greenShift && a.blueShift == b.blueShift &&
                            a.alphaShift == b.alphaShift;
    if (!t.rows.pixels || t.rows.width != m_snapshotWidth || t.rows.height != m_snapshotHeight || !sameLayout) {
        // Once the surface has changed, the snapshot is given up for good, even if the old size
        // returns.
        m_snapshotStamp = 0;
        return false;
    }
    for (int y = 0; y < m_snapshotHeight; ++y)
        std::memcpy(t.rows.pixels + static_cast<std::ptrdiff_t>(y) * t.rows.pitch, &m_snapshot[static_cast<std::size_t>(y) * m_snapshotWidth],
                    static_cast<std::size_t>(m_snapshotWidth) * sizeof(std::uint32_t));
    // A successful restore also removes the clip, so callers must set theirs again.
    m_clip.reset();
    return true;
}

void RasterRenderContext::DropSnapshot() {
    std::vector<std::uint32_t>().swap(m_snapshot);
    m_snapshotStamp = 0;
    m_snapshotWidth = m_snapshotHeight = 0;
}

// Returns tightly packed RGBA8, or an empty vector without a surface. Although const, it draws the
// pending list and empties it.
std::vector<std::uint8_t> RasterRenderContext::ReadPixels() const {
    // What was asked is drawn before it is read.
    const_cast<RasterRenderContext*>(this)->Flush();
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
            // The cast keeps the low 8 bits: 0xFF336699 shifted by 16 is 0xFF33, giving red 0x33.
            o[0] = static_cast<std::uint8_t>(p >> l.redShift);
            o[1] = static_cast<std::uint8_t>(p >> l.greenShift);
            o[2] = static_cast<std::uint8_t>(p >> l.blueShift);
            o[3] = l.alphaShift >= 0 ? static_cast<std::uint8_t>(p >> l.alphaShift) : 255;
        }
    }
    return out;
}

// Outside the surface the result is four zeros, the same as a transparent black pixel. Each call
// flushes, so reading between draws splits them into small flushes that may fall below
// PARALLEL_AREA.
std::array<std::uint8_t, 4> RasterRenderContext::ReadPixel(int x, int y) const {
    const_cast<RasterRenderContext*>(this)->Flush();
    const Target t = CurrentTarget();
    if (!t.rows.pixels || x < 0 || y < 0 || x >= t.rows.width || y >= t.rows.height) return {0, 0, 0, 0};
    const std::uint32_t p = t.rows.pixels[static_cast<std::ptrdiff_t>(y) * t.rows.pitch + x];
    const auto& l = t.layout;
    return {static_cast<std::uint8_t>(p >> l.redShift), static_cast<std::uint8_t>(p >> l.greenShift),
            static_cast<std::uint8_t>(p >> l.blueShift),
            l.alphaShift >= 0 ? static_cast<std::uint8_t>(p >> l.alphaShift) : std::uint8_t{255}};
}

} // namespace Velmora::Engine
