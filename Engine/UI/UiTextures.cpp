/*
 * Caches one texture per source id in file-level state bound to a single context. Resolve and
 * ResolveCoverage pass through Lookup, which picks the upload, and Apply, which carries it out;
 * Current only answers from the cache. Release has no context to destroy a texture with, so it
 * queues the id for the next Resolve or Current on the bound context. Nothing here locks, so calls
 * must not overlap across threads.
 */
#include "Engine/UI/UiTextures.h"

#include <unordered_map>
#include <vector>

namespace Velmora::Engine::UI {
namespace {
struct Entry {
    TextureId id = 0;
    int width = 0, height = 0;
    std::uint64_t version = 0;
};
RenderContext* g_ctx = nullptr;
// A new context can be allocated at a freed one's address, so the serial is compared along with
// the pointer.
std::uint64_t g_serial = 0;
std::unordered_map<std::uint64_t, Entry> g_entries;
std::vector<TextureId> g_released;
std::uint64_t g_nextSource = 0;
// RGBA expansion of coverage sources, reused by every upload (contexts copy the pixels they are given).
std::vector<std::uint8_t> g_scratch;

enum class Upload { None, Create, Update };

// Finds (or makes) the entry of a source on a context and says what the caller must upload.
Entry& Lookup(RenderContext& ctx, std::uint64_t sourceId, int width, int height, std::uint64_t version,
              Upload& upload) {
    // Old ids are dropped without DestroyTexture, and before the loop below, which would otherwise
    // pass them to a context that did not make them.
    if (g_ctx != &ctx || g_serial != ctx.Serial()) {
        g_entries.clear();
        g_released.clear();
        g_ctx = &ctx;
        g_serial = ctx.Serial();
    }
    for (TextureId t : g_released) ctx.DestroyTexture(t);
    g_released.clear();
    Entry& e = g_entries[sourceId];
    if (e.id && (e.width != width || e.height != height)) {
        ctx.DestroyTexture(e.id);
        e.id = 0;
    }
    // With a stored 64x64 at version 3, asking for 64x64 at version 4 gives Update, while 128x64
    // has its id cleared above and gives Create. A new entry has id 0, so it also gives Create.
    upload = !e.id ? Upload::Create : e.version != version ? Upload::Update : Upload::None;
    return e;
}

TextureId Apply(RenderContext& ctx, Entry& e, Upload upload, int width, int height, std::uint64_t version,
                const std::uint8_t* rgba) {
    if (upload == Upload::Create) {
        e.id = ctx.CreateTexture(width, height, rgba);
        e.width = width;
        e.height = height;
        e.version = version;
    } else if (upload == Upload::Update) {
        ctx.UpdateTexture(e.id, rgba);
        e.version = version;
    }
    return e.id;
}
} // namespace

std::uint64_t UiTextures::NewSourceId() { return ++g_nextSource; }

TextureId UiTextures::Current(RenderContext& ctx, std::uint64_t sourceId, int width, int height, std::uint64_t version) {
    // A foreign context gets 0 without rebinding; only Lookup switches the cache over.
    if (g_ctx != &ctx || g_serial != ctx.Serial()) return 0;
    // Textures of sources gone go first, here as at an upload: a sprite that has its texture must not be
    // painted again only because another was let go.
    for (TextureId t : g_released) ctx.DestroyTexture(t);
    g_released.clear();
    auto it = g_entries.find(sourceId);
    if (it == g_entries.end()) return 0;
    const Entry& e = it->second;
    return e.id && e.width == width && e.height == height && e.version == version ? e.id : 0;
}

TextureId UiTextures::Resolve(RenderContext& ctx, std::uint64_t sourceId, int width, int height, std::uint64_t version,
                              const std::uint8_t* rgba) {
    Upload upload;
    Entry& e = Lookup(ctx, sourceId, width, height, version, upload);
    return Apply(ctx, e, upload, width, height, version, rgba);
}

TextureId UiTextures::ResolveCoverage(RenderContext& ctx, std::uint64_t sourceId, int width, int height,
                                      std::uint64_t version, const std::uint8_t* coverage) {
    Upload upload;
    Entry& e = Lookup(ctx, sourceId, width, height, version, upload);
    // An unchanged source returns before its coverage is read or expanded.
    if (upload == Upload::None) return e.id;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    g_scratch.resize(count * 4);
    std::uint8_t* out = g_scratch.data();
    for (size_t i = 0; i < count; ++i, out += 4) {
        out[0] = out[1] = out[2] = 255;
        out[3] = coverage[i];
    }
    return Apply(ctx, e, upload, width, height, version, g_scratch.data());
}

// Erasing the entry makes a second release of the same id a no-op, so its texture is queued only
// once.
void UiTextures::Release(std::uint64_t sourceId) {
    auto it = g_entries.find(sourceId);
    if (it == g_entries.end()) return;
    if (it->second.id) g_released.push_back(it->second.id);
    g_entries.erase(it);
}

void UiTextures::ForgetContext(RenderContext* ctx) {
    if (g_ctx != ctx) return;
    g_entries.clear();
    g_released.clear();
    g_ctx = nullptr;
}

} // namespace Velmora::Engine::UI
