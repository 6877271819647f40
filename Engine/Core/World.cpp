/*
 * Owns the adopted scene objects and drives the hooks of their components through flat lists.
 * Flags on each component (created, enabled, started) decide which hook may run next, and CallHook
 * logs what a hook throws so that the others still get their turn. Destruction is only queued at
 * first; CollectDestroyed later runs the closing hooks, purges the lists and frees the memory, in
 * that order.
 */
#include "Engine/Core/World.h"

#include <algorithm>
#include <unordered_set>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"

namespace Velmora::Engine {
namespace {
struct WorldState {
    // The one owning list here; the others hold raw pointers, which CollectDestroyed removes
    // before freeing their targets.
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Component*> behaviours; // every component, in the order added
    std::vector<Component*> pendingStart;
    std::vector<SceneObject*> destroyObjects;
    std::vector<Component*> destroyComponents;
};
WorldState& W() {
    static WorldState w;
    return w;
}
} // namespace

void SceneManagerFreeUnloaded(); // Scene.cpp

// Swallows the exception, so a caller learns of a failure only from what fn left undone, as
// Templates does from its null result.
void World::Guard(const char* where, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Engine] ") + e.what() + " (in " + where + ")");
    } catch (...) {
        Log::Error(std::string("[Engine] unknown exception (in ") + where + ")");
    }
}

void World::CallHook(Component* c, const char* hook, void (Component::*fn)()) {
    try {
        (c->*fn)();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Engine] ") + e.what() + " (in " + PrettyTypeName(typeid(*c)) + "." + hook +
                   " on '" + c->Name() + "')");
    } catch (...) {
        Log::Error(std::string("[Engine] unknown exception (in ") + PrettyTypeName(typeid(*c)) + "." + hook + ")");
    }
}

// The returned pointer stays valid while the list grows, since only the unique_ptrs move.
SceneObject* World::Adopt(std::unique_ptr<SceneObject> object) {
    SceneObject* raw = object.get();
    W().objects.push_back(std::move(object));
    return raw;
}

void World::Register(Component* c) { W().behaviours.push_back(c); }

// Can be called repeatedly: OnCreate runs once, whatever the enabled and active flags say, and
// OnEnable runs again only after a DeliverDisable.
void World::DeliverCreateAndEnable(Component* c) {
    if (!c->IsAlive()) return;
    if (!c->m_created) {
        // Set before the hook, so a nested call from inside OnCreate does not run it twice.
        c->m_created = true;
        CallHook(c, "OnCreate", &Component::OnCreate);
    }
    // Liveness is asked again because OnCreate may have destroyed the component.
    if (!c->IsAlive() || !c->m_enabled || c->m_enabledCalled || !c->Owner().ActiveInHierarchy()) return;
    c->m_enabledCalled = true;
    CallHook(c, "OnEnable", &Component::OnEnable);
    if (!c->m_started) W().pendingStart.push_back(c);
}

void World::DeliverDisable(Component* c) {
    if (!c->m_enabledCalled) return;
    c->m_enabledCalled = false;
    CallHook(c, "OnDisable", &Component::OnDisable);
}

void World::QueueDestroy(SceneObject* o) { W().destroyObjects.push_back(o); }
void World::QueueDestroy(Component* c) { W().destroyComponents.push_back(c); }

void World::StartPending() {
    // Moved out first, so a component enabled during an OnStart waits for the next call instead of
    // growing the list under the loop.
    auto pending = std::move(W().pendingStart);
    W().pendingStart.clear();
    for (Component* c : pending) {
        // Entries can be stale: destroyed, disabled since, or listed twice after enable, disable,
        // enable. One skipped for being disabled is queued again when it is next enabled.
        if (!c->IsAlive() || c->m_started || !c->m_enabledCalled) continue;
        c->m_started = true;
        CallHook(c, "OnStart", &Component::OnStart);
    }
}

void World::Update() {
    auto& b = W().behaviours;
    // The count is fixed up front, so components added by a hook wait for the next pass. Indexing
    // keeps working when such an addition reallocates the list.
    size_t n = b.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = b[i];
        if (!c->m_noUpdate && c->IsAlive() && c->m_started && c->m_enabledCalled) CallHook(c, "OnUpdate", &Component::OnUpdate);
    }
}

void World::LateUpdate() {
    auto& b = W().behaviours;
    // Counted anew, so components added since Update are visited, but m_started holds back those
    // whose OnStart has not run.
    size_t n = b.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = b[i];
        if (!c->m_noLateUpdate && c->IsAlive() && c->m_started && c->m_enabledCalled)
            CallHook(c, "OnLateUpdate", &Component::OnLateUpdate);
    }
}

void World::BroadcastFocus(bool focused) {
    auto& b = W().behaviours;
    size_t n = b.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = b[i];
        // Does not ask for m_started, so an enabled component can hear of focus before its
        // OnStart.
        if (c->IsAlive() && c->m_enabledCalled) {
            try {
                c->OnFocus(focused);
            } catch (const std::exception& e) {
                Log::Error(std::string("[Engine] ") + e.what() + " (in " + PrettyTypeName(typeid(*c)) + ".OnFocus)");
            }
        }
    }
}

namespace {
// Lists a parent before its children, in sibling order.
void CollectTree(SceneObject* o, std::vector<SceneObject*>& out) {
    out.push_back(o);
    for (auto* c : o->Children()) CollectTree(c, out);
}
} // namespace

void World::CollectDestroyed() {
    auto& w = W();
    // Hooks run first (they may destroy more); memory is freed only when nothing else is queued.
    std::vector<SceneObject*> deadObjects;
    std::vector<Component*> deadComponents;
    while (!w.destroyObjects.empty() || !w.destroyComponents.empty()) {
        // Taken out of the queue before the hooks run; whatever they destroy lands in the emptied
        // queue and is handled by another round of the outer loop.
        auto comps = std::move(w.destroyComponents);
        w.destroyComponents.clear();
        for (Component* c : comps) {
            DeliverDisable(c);
            if (c->m_created) CallHook(c, "OnDestroy", &Component::OnDestroy);
            deadComponents.push_back(c);
        }
        auto objs = std::move(w.destroyObjects);
        w.destroyObjects.clear();
        for (SceneObject* root : objs) {
            std::vector<SceneObject*> tree;
            CollectTree(root, tree);
            for (SceneObject* o : tree) {
                for (auto& c : o->m_components) {
                    DeliverDisable(c.get());
                    if (c->m_created && !c->m_destroyQueued) CallHook(c.get(), "OnDestroy", &Component::OnDestroy);
                    // Set after the hook, so a component reached again through a second queued
                    // root, such as a parent and its child both destroyed, gets no second
                    // OnDestroy.
                    c->m_destroyQueued = true;
                }
            }
            deadObjects.push_back(root);
        }
    }
    if (deadObjects.empty() && deadComponents.empty()) {
        SceneManagerFreeUnloaded();
        return;
    }

    std::unordered_set<const Component*> goneComponents(deadComponents.begin(), deadComponents.end());
    std::unordered_set<const SceneObject*> goneObjects;
    for (SceneObject* root : deadObjects) {
        std::vector<SceneObject*> tree;
        // Walked afresh instead of reusing the earlier lists, since hooks may have changed the
        // trees meanwhile.
        CollectTree(root, tree);
        for (SceneObject* o : tree) {
            goneObjects.insert(o);
            for (auto& c : o->m_components) goneComponents.insert(c.get());
        }
    }
    std::erase_if(w.behaviours, [&](Component* c) { return goneComponents.count(c) > 0; });
    std::erase_if(w.pendingStart, [&](Component* c) { return goneComponents.count(c) > 0; });

    // Detach destroyed subtrees from surviving parents and scenes.
    for (SceneObject* root : deadObjects) {
        // A root whose parent is going too needs no detaching, as the parent's child list goes
        // with it.
        if (root->m_parent && !goneObjects.count(root->m_parent)) {
            auto& sib = root->m_parent->m_children;
            std::erase(sib, root);
        } else if (!root->m_parent && root->m_scene) {
            root->m_scene->RemoveRoot(root);
        }
    }
    // Free single components of surviving objects.
    for (Component* c : deadComponents) {
        SceneObject* o = c->m_object;
        // Components of a dying object are freed along with it below.
        if (goneObjects.count(o)) continue;
        std::erase_if(o->m_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // Comes after the loops above, which still read these objects' parents, scenes and components.
    std::erase_if(w.objects, [&](const std::unique_ptr<SceneObject>& o) { return goneObjects.count(o.get()) > 0; });
    SceneManagerFreeUnloaded();
}

size_t World::ObjectCount() { return W().objects.size(); }
size_t World::ComponentCount() { return W().behaviours.size(); }

void World::Clear() {
    SceneObject::NoteTreeChanged();
    auto& w = W();
    // Destroying the roots is enough, since CollectDestroyed reaches their descendants.
    for (auto& o : w.objects)
        if (!o->m_parent && !o->m_destroyQueued) SceneObject::Destroy(o.get());
    CollectDestroyed();
    // Drops what is left after that pass, such as objects created by hooks while it ran.
    w.objects.clear();
    w.behaviours.clear();
    w.pendingStart.clear();
}

} // namespace Velmora::Engine
