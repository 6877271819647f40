/*
 * Answers whether the canvas groups on an object and its ancestors permit interaction or raycasts.
 * Creating and destroying groups keeps a shared count per object, and the upward walks use it to
 * skip objects without a group before asking for components.
 */
#include "Engine/UI/CanvasGroup.h"

#include <unordered_map>

namespace Velmora::Engine::UI {

namespace {
std::unordered_map<const SceneObject*, int>& Holders() {
    static std::unordered_map<const SceneObject*, int> holders;
    return holders;
}
} // namespace

void CanvasGroup::OnCreate() {
    // Remembered so that OnDestroy lowers the same entry that was raised here.
    m_counted = &Owner();
    ++Holders()[m_counted];
}

void CanvasGroup::OnDestroy() {
    if (!m_counted) return;
    auto it = Holders().find(m_counted);
    // An object may hold several groups, so its entry goes only with the last one.
    if (it != Holders().end() && --it->second <= 0) Holders().erase(it);
    m_counted = nullptr;
}

bool CanvasGroup::Holds(const SceneObject* object) { return Holders().contains(object); }

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (!Holds(o)) continue;
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!g->interactable) return false;
            // Stopping waits until all groups on this object were checked, so a refusing sibling
            // still counts.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (!Holds(o)) continue;
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!g->blocksRaycasts) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

} // namespace Velmora::Engine::UI
