/*
 * Builds and changes the tree of scene objects and tells components when a change switches them on
 * or off. World owns the objects; an object is also listed by plain pointer in its parent's
 * children or its scene's roots. Activity is worked out by walking up the parents, so SetActive
 * and SetParent compare it before and after and send a difference down through
 * OnHierarchyActiveChanged. Destroy only marks and queues, so handles read empty at once while the
 * memory stays for now.
 */
#include "Engine/Core/SceneObject.h"

#include <algorithm>

#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Log/Log.h"

namespace Velmora::Engine {

SceneObject::SceneObject(std::string name) : m_name(std::move(name)), m_transform(*this) {}
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject* o = World::Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    NoteTreeChanged();
    // A destroyed parent counts as none: the new object then becomes a root of the active scene.
    if (parent && parent->IsAlive()) {
        o->m_parent = parent;
        parent->m_children.push_back(o);
        o->m_scene = parent->m_scene;
    } else {
        Scene* s = SceneManager::Active();
        o->m_scene = s;
        if (s) s->AddRoot(o);
    }
    return o;
}

void SceneObject::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    NoteTreeChanged();
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        if (o->m_destroyQueued) return;
        o->MarkDestroyedRecursive();
        // Only the top object is queued, though its whole subtree is marked: destroying A with
        // child B and grandchild C queues A alone.
        World::QueueDestroy(o);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->m_destroyQueued) return;
        c->m_destroyQueued = true;
        Scheduler::StopAll(c);
        c->MarkDead();
        World::QueueDestroy(c);
    }
}

void SceneObject::MarkDestroyedRecursive() {
    m_destroyQueued = true;
    MarkDead();
    for (auto& c : m_components) {
        Scheduler::StopAll(c.get());
        c->MarkDead();
    }
    // A child destroyed earlier has already marked its own subtree and has its own place in the
    // queue.
    for (auto* child : m_children)
        if (!child->m_destroyQueued) child->MarkDestroyedRecursive();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    NoteTreeChanged();
    // Under an inactive parent the flag changes but the result stays false both times, so no hook
    // runs until the parent is activated.
    bool was = ActiveInHierarchy();
    m_activeSelf = active;
    bool now = ActiveInHierarchy();
    if (was != now && IsAlive()) OnHierarchyActiveChanged(now);
}

void SceneObject::OnHierarchyActiveChanged(bool nowActive) {
    // Goes by index and reads the size again each time, because a hook may attach components and
    // make the vector reallocate.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (!c->IsAlive()) continue;
        if (nowActive) World::DeliverCreateAndEnable(c);
        else {
            Scheduler::StopAll(c); // coroutines stop when their object is deactivated
            World::DeliverDisable(c);
        }
    }
    // Copied because hooks may add, move or reorder children during the walk.
    auto children = m_children;
    // A child switched off by its own flag was inactive before and still is, so its subtree has
    // nothing to be told.
    for (auto* child : children)
        if (child->m_activeSelf && child->IsAlive()) child->OnHierarchyActiveChanged(nowActive);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before any hook can run, since Owner, Name and GetTransform dereference it.
    c->m_object = this;
    NoteTreeChanged();
    m_components.push_back(std::move(component));
    World::Register(c);
    // On an inactive object nothing is delivered here; OnHierarchyActiveChanged does it at the
    // first activation.
    if (IsAlive() && ActiveInHierarchy()) World::DeliverCreateAndEnable(c);
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (auto* c : m_children)
        if (c->IsAlive() && c->m_name == name) return c;
    return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = m_parent; o; o = o->m_parent)
        if (o == ancestor) return true;
    return false;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (auto* c : m_children) c->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // IsChildOf starts at the parent and so is false for the object itself, which needs its own
    // test. A cycle would make the walks up the parents endless.
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("[SceneObject] cannot parent '" + m_name + "' under itself or a descendant");
        return;
    }
    // The world pose depends on the parent chain, so it is read before the object is relinked.
    Vector3 pos = m_transform.Position();
    Quaternion rot = m_transform.Rotation();
    Vector3 scale = m_transform.LossyScale();
    bool wasActive = ActiveInHierarchy();

    if (m_parent) std::erase(m_parent->m_children, this);
    else if (m_scene) m_scene->RemoveRoot(this);
    m_parent = parent;
    Transform::NoteChanged();
    NoteTreeChanged();
    if (parent) {
        parent->m_children.push_back(this);
        SetSceneRecursive(parent->m_scene);
    } else {
        if (!m_scene) m_scene = SceneManager::Active();
        if (m_scene) m_scene->AddRoot(this);
    }
    if (worldPositionStays) {
        m_transform.SetPosition(pos);
        m_transform.SetRotation(rot);
        Vector3 ps = parent ? parent->GetTransform().LossyScale() : Vector3{1, 1, 1};
        // With a world scale of 6 under a parent scale of 2, the local scale becomes 3. For a
        // parent axis of nearly zero the world value is used undivided.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        m_transform.SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    // Compared after the links and the pose are final, so hooks see the object in its new place.
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive && IsAlive()) OnHierarchyActiveChanged(nowActive);
}

int SceneObject::SiblingIndex() const {
    // With neither parent nor scene its own child list stands in; the object is not in it, so the
    // result is 0.
    const auto& list = m_parent ? m_parent->m_children : (m_scene ? m_scene->m_roots : m_children);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
    if (!list) return;
    NoteTreeChanged();
    // Removed first, so the index counts the remaining siblings: in A, B, C, moving A to 1 gives
    // B, A, C, and an index of 9 is clamped to 2 and gives B, C, A.
    std::erase(*list, this);
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
}

void SceneObject::BroadcastFocus(bool focused) {
    // The flag limits the call to components between their OnEnable and OnDisable, so inactive
    // children can be walked without harm.
    for (auto& c : m_components)
        if (c->IsAlive() && c->m_enabledCalled) World::Guard("OnFocus", [&] { c->OnFocus(focused); });
    for (auto* child : m_children) child->BroadcastFocus(focused);
}

// Component

Transform& Component::GetTransform() const { return m_object->GetTransform(); }
const std::string& Component::Name() const { return m_object->Name(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    SceneObject::NoteTreeChanged();
    m_enabled = enabled;
    // On an inactive object only the flag is stored; it takes effect when the object is activated.
    if (!IsAlive() || !m_object->ActiveInHierarchy()) return;
    if (enabled) World::DeliverCreateAndEnable(this);
    else World::DeliverDisable(this);
}

bool Component::IsActiveAndEnabled() const { return IsAlive() && m_enabled && m_object->ActiveInHierarchy(); }

CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
    // The component's own enabled flag is not asked: a disabled component on an active object may
    // start one.
    if (!IsAlive() || !m_object->ActiveInHierarchy()) {
        Log::Error("[Engine] coroutine couldn't be started because '" + Name() + "' is inactive or destroyed");
        return {};
    }
    return Scheduler::Start(this, std::move(coroutine));
}

void Component::StopAllCoroutines() { Scheduler::StopAll(this); }

} // namespace Velmora::Engine
