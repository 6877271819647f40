#include "Engine/UI/UiComponentCache.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine::UI {
namespace {
std::unordered_map<std::uint64_t, UiRoles> g_cache;
long long g_lastPurge = 0;

bool Valid(const UiRoles& r, const SceneObject& o) {
    const auto& cs = o.Components();
    if (r.ids.size() != cs.size()) return false;
    for (size_t i = 0; i < cs.size(); ++i)
        if (r.ids[i] != (cs[i]->IsAlive() ? cs[i]->InstanceId() : 0)) return false;
    return true;
}

void Fill(UiRoles& r, const SceneObject& o) {
    r = UiRoles{};
    for (auto& up : o.Components()) {
        Component* c = up.get();
        bool alive = c->IsAlive();
        r.ids.push_back(alive ? c->InstanceId() : 0);
        if (!alive) continue;
        if (auto* x = dynamic_cast<RectTransform*>(c); x && !r.rect) r.rect = x;
        if (auto* x = dynamic_cast<Canvas*>(c); x && !r.canvas) r.canvas = x;
        if (auto* x = dynamic_cast<RectMask*>(c); x && !r.mask) r.mask = x;
        if (auto* x = dynamic_cast<CanvasGroup*>(c)) r.groups.push_back(x);
        if (auto* x = dynamic_cast<Graphic*>(c)) r.graphics.push_back(x);
        if (auto* x = dynamic_cast<ILayoutElement*>(c)) {
            r.elements.push_back(x);
            r.elementComponents.push_back(c);
        }
        if (auto* x = dynamic_cast<ILayoutIgnorer*>(c)) r.ignorers.push_back(x);
    }
    // Self controllers first, each in component order.
    for (bool self : {true, false})
        for (auto& up : o.Components()) {
            Component* c = up.get();
            if (!c->IsAlive()) continue;
            auto* x = dynamic_cast<ILayoutController*>(c);
            if (x && (dynamic_cast<ILayoutSelfController*>(c) != nullptr) == self) {
                r.controllers.push_back(x);
                r.controllerComponents.push_back(c);
            }
        }
}
} // namespace

const UiRoles& UiComponentCache::Of(const SceneObject& o) {
    long long frame = Time::FrameCount();
    if (frame - g_lastPurge > 120 && g_cache.size() > 256) {
        // Entries of objects no longer visited (destroyed, or out of every UI tree) are dropped.
        std::erase_if(g_cache, [frame](auto& kv) { return frame - kv.second.frame > 60; });
        g_lastPurge = frame;
    }
    UiRoles& r = g_cache[o.InstanceId()];
    if (!Valid(r, o)) Fill(r, o);
    r.frame = frame;
    return r;
}

void UiComponentCache::Clear() { g_cache.clear(); }

} // namespace Velmora::Engine::UI
