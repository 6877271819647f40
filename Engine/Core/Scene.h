#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"

namespace Velmora::Engine {

// A loaded scene: a name and its root objects in order.
class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    const std::string& Name() const { return m_name; }
    const std::vector<SceneObject*>& Roots() const { return m_roots; }
    bool IsLoaded() const { return m_loaded; }

    // Scene-wide search in hierarchy order; active objects only unless asked.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (auto* r : m_roots)
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto* r : m_roots) r->CollectInChildren<T>(out, includeInactive);
    }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class World;
    void AddRoot(SceneObject* o) { m_roots.push_back(o); }
    void RemoveRoot(SceneObject* o);
    std::string m_name;
    std::vector<SceneObject*> m_roots;
    bool m_loaded = true;
};

enum class LoadSceneMode { Single, Additive };

// Scenes are registered builders. Loading makes a new scene and runs its builder at once; a single load first
// destroys every object of the loaded scenes except those kept across loads.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Returns the new scene, or nullptr (with an error log) when no builder has that name.
    static Scene* Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void Unload(Scene* scene);
    static void Unload(const std::string& name);
    static Scene* Active();
    static void SetActive(Scene* scene);
    static Scene* Find(const std::string& name);
    static std::vector<Scene*> Loaded();
    // Moves a root object (re-parenting it to the root if needed) to another scene.
    static void MoveObjectToScene(SceneObject* object, Scene* scene);
    // Keeps a root object alive across single loads.
    static void DontDestroyOnLoad(SceneObject* object);
    static Scene* PersistentScene();

    template <class T>
    static T* FindComponent(bool includeInactive = false) {
        for (auto* s : Loaded())
            if (auto* t = s->FindComponent<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindComponents(bool includeInactive = false) {
        std::vector<T*> out;
        for (auto* s : Loaded()) s->CollectComponents<T>(out, includeInactive);
        return out;
    }

    // Unloads everything and forgets registrations (tests).
    static void ResetForTests();
};

} // namespace Velmora::Engine
