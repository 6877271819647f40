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
FrameLoop::SystemId g_drawerId = 0;
int g_lastCount = 0;
struct Entry {
    IRenderable* item;
    int layerOrder;
    int order;
    float depth;
    int hierarchy;
};
std::vector<Entry> g_entries;
} // namespace

void RenderSystem::Install() {
    if (g_drawerId) FrameLoop::Remove(g_drawerId);
    g_drawerId = FrameLoop::AddDrawer(0, [](RenderContext& c) { DrawFrame(c); });
}

std::vector<IRenderable*> RenderSystem::CollectSorted() {
    g_entries.clear();
    int index = 0;
    // FindComponents walks each scene's roots depth first: that index is the hierarchy order.
    for (IRenderable* r : SceneManager::FindComponents<IRenderable>()) {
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
