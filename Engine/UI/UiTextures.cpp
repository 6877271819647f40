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
std::unordered_map<std::uint64_t, Entry> g_entries;
std::vector<TextureId> g_released;
std::uint64_t g_nextSource = 0;
} // namespace

std::uint64_t UiTextures::NewSourceId() { return ++g_nextSource; }

TextureId UiTextures::Resolve(RenderContext& ctx, std::uint64_t sourceId, int width, int height, std::uint64_t version,
                              const std::uint8_t* rgba) {
    if (g_ctx != &ctx) {
        g_entries.clear();
        g_released.clear();
        g_ctx = &ctx;
    }
    for (TextureId t : g_released) ctx.DestroyTexture(t);
    g_released.clear();
    Entry& e = g_entries[sourceId];
    if (e.id && (e.width != width || e.height != height)) {
        ctx.DestroyTexture(e.id);
        e.id = 0;
    }
    if (!e.id) {
        e.id = ctx.CreateTexture(width, height, rgba);
        e.width = width;
        e.height = height;
        e.version = version;
    } else if (e.version != version) {
        ctx.UpdateTexture(e.id, rgba);
        e.version = version;
    }
    return e.id;
}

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
