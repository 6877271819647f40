#include "Engine/Render/RenderSystem.h"

#include <algorithm>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/IRenderable.h"
#include "Engine/Render/RenderContext.h"
#include "Engine/Render/SortingLayers.h"

namespace Velmora::Engine {

namespace {
std::vector<FrameLoop::SystemId> g_drawerIds;
std::vector<IRenderable*> g_frameItems;
int g_lastCount = 0;
struct Entry {
    IRenderable* item;
    int layerOrder;
    int order;
    float depth;
    int hierarchy;
};
std::vector<Entry> g_entries;
// The scene's renderables in hierarchy order, found again only when an object tree changed.
std::vector<IRenderable*> g_found;
std::uint64_t g_foundAt = 0;
bool g_foundValid = false;

const std::vector<IRenderable*>& FindRenderables() {
    if (!g_foundValid || g_foundAt != SceneObject::TreeChanges()) {
        g_found = SceneManager::FindComponents<IRenderable>();
        g_foundAt = SceneObject::TreeChanges();
        g_foundValid = true;
    }
    return g_found;
}
} // namespace

// One drawer clears and collects, then one drawer per sorting layer draws that layer's renderers at the
// layer's place in the frame's draw order (SortingLayers::OrderOf × 100000), so UI canvases, which draw at
// their layer's place + 50000 + their order, interleave with sprites layer by layer.
void RenderSystem::Install() {
    for (auto id : g_drawerIds) FrameLoop::Remove(id);
    g_drawerIds.clear();
    g_drawerIds.push_back(FrameLoop::AddDrawer(-1, [](RenderContext& c) {
        Camera* camera = Camera::Main();
        if (camera && camera->ClearsBackground()) c.Clear(camera->BackgroundColor());
        g_frameItems = CollectSorted();
        g_lastCount = 0;
    }));
    for (int layer = 0; layer < SortingLayers::Count(); ++layer) {
        g_drawerIds.push_back(FrameLoop::AddDrawer(SortingLayers::OrderOf(layer) * 100000, [layer](RenderContext& c) {
            Camera* camera = Camera::Main();
            for (IRenderable* r : g_frameItems) {
                if (SortingLayers::OrderOf(r->SortingLayerId()) != SortingLayers::OrderOf(layer)) continue;
                World::Guard("render", [&] { r->Draw(c, camera); });
                ++g_lastCount;
            }
        }));
    }
}

std::vector<IRenderable*> RenderSystem::CollectSorted() {
    g_entries.clear();
    int index = 0;
    // FindComponents walks each scene's roots depth first: that index is the hierarchy order.
    for (IRenderable* r : FindRenderables()) {
        int h = index++;
        if (!r->WantsDraw()) continue;
        g_entries.push_back({r, SortingLayers::OrderOf(r->SortingLayerId()), r->SortingOrder(), r->SortDepth(), h});
    }
    std::stable_sort(g_entries.begin(), g_entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layerOrder != b.layerOrder) return a.layerOrder < b.layerOrder;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.hierarchy < b.hierarchy;
    });
    std::vector<IRenderable*> out;
    out.reserve(g_entries.size());
    for (auto& e : g_entries) out.push_back(e.item);
    return out;
}

void RenderSystem::DrawFrame(RenderContext& context) {
    Camera* camera = Camera::Main();
    if (camera && camera->ClearsBackground()) context.Clear(camera->BackgroundColor());
    auto items = CollectSorted();
    g_lastCount = 0;
    for (IRenderable* r : items) {
        World::Guard("render", [&] { r->Draw(context, camera); });
        ++g_lastCount;
    }
}

int RenderSystem::LastDrawCount() { return g_lastCount; }

} // namespace Velmora::Engine
