#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace Velmora::Engine {

class Scene;

namespace Detail {
// Whether a component is a T (exact type, base or interface). A dynamic_cast that fails compares type names
// all along the component's class hierarchy, and scene-wide searches ask it of every component; the answer
// depends only on the component's dynamic type, so it is kept per type in a small direct-mapped table for
// each T (a clash only means asking dynamic_cast again). Main thread only, as the scene is.
template <class T>
bool IsA(const Component& component) {
    // A slot holds the type's address with the answer in its low bit (type_info objects are aligned).
    static std::uintptr_t slots[64] = {};
    const auto type = reinterpret_cast<std::uintptr_t>(&typeid(component));
    std::uintptr_t& slot = slots[((type >> 3) * 0x9E3779B97F4A7C15ull) >> 58];
    if ((slot & ~std::uintptr_t{1}) != type) slot = type | (dynamic_cast<const T*>(&component) != nullptr ? 1u : 0u);
    return (slot & 1u) != 0;
}
} // namespace Detail

// A named node of the scene tree with an ordered list of children (sibling order is draw order), an active
// flag and a transform. Created through Create(); destroyed through Destroy(), which takes effect for
// handles at once and frees the object, its children and their components at the end of the frame.
class SceneObject : public Object {
public:
    // New object under `parent` (kept at the parent's origin) or, without one, at the root of the active scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // Destroys an object (and its children) or a single component at the end of the frame.
    static void Destroy(Object* object);
    static void Destroy(SceneObject* object) { Destroy(static_cast<Object*>(object)); }
    static void Destroy(Component* component) { Destroy(static_cast<Object*>(component)); }

    ~SceneObject() override;

    // Counts every change to the object trees' shape and flags: objects and components created or destroyed,
    // active and enabled flags, parents and sibling order. Caches built from the trees (the UI layout) can
    // tell at once whether anything may differ since they were built.
    static std::uint64_t TreeChanges() { return s_treeChanges; }
    static void NoteTreeChanged() { ++s_treeChanges; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene* GetScene() const { return m_scene; }

    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    // Active flags: self, and in the hierarchy (self and every ancestor).
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy.
    SceneObject* Parent() const { return m_parent; }
    const std::vector<SceneObject*>& Children() const { return m_children; }
    SceneObject* Child(size_t i) const { return i < m_children.size() ? m_children[i] : nullptr; }
    SceneObject* FindChild(const std::string& name) const; // direct children, by name
    // Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local values are.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const SceneObject* ancestor) const;

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    void RemoveComponent(Component* component) { Destroy(component); }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Finds by exact type, base type or interface; destroyed components are skipped.
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (c->IsAlive() && Detail::IsA<T>(*c)) return dynamic_cast<T*>(c.get());
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (c->IsAlive() && Detail::IsA<T>(*c)) out.push_back(dynamic_cast<T*>(c.get()));
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->m_parent)
            if (includeInactive || o->ActiveInHierarchy())
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // This object first, then its descendants in hierarchy order (depth first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!IsAlive() || (!includeInactive && !ActiveInHierarchy())) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* c : m_children)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!IsAlive() || (!includeInactive && !ActiveInHierarchy())) return;
        for (auto& c : m_components)
            if (c->IsAlive() && Detail::IsA<T>(*c)) out.push_back(dynamic_cast<T*>(c.get()));
        for (auto* c : m_children) c->CollectInChildren<T>(out, includeInactive);
    }

    // Delivers a focus change to every component of this object and its descendants.
    void BroadcastFocus(bool focused);

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;
    explicit SceneObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    void OnHierarchyActiveChanged(bool nowActive);
    void MarkDestroyedRecursive();

    std::string m_name;
    Transform m_transform;
    Scene* m_scene = nullptr;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    static inline std::uint64_t s_treeChanges = 0;
    bool m_activeSelf = true;
    bool m_destroyQueued = false;
};

} // namespace Velmora::Engine
