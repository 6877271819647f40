/*
 * Holds the registered builders and the loaded, persistent and active scenes in one shared state.
 * Load makes the new scene active before its builder runs, so objects created there without a
 * parent become its roots. Unload queues the roots for destruction and parks the scene, because
 * those objects still point at it. The persistent scene is kept out of the loaded list, which is
 * why a single load leaves it alone.
 */
#include "Engine/Core/Scene.h"

#include <algorithm>
#include <map>

#include "Engine/Core/World.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine {
namespace {
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<std::unique_ptr<Scene>> unloaded; // freed once their objects are gone
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
};
// Built on first use, so a Register call made during static initialisation already finds it.
SceneState& SS() {
    static SceneState s;
    return s;
}
} // namespace

void SceneManagerFreeUnloaded() {
    auto& s = SS();
    std::erase_if(s.unloaded, [](const std::unique_ptr<Scene>& sc) { return sc->Roots().empty(); });
}

void Scene::RemoveRoot(SceneObject* o) { std::erase(m_roots, o); }

void SceneManager::Register(const std::string& name, Builder builder) { SS().builders[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return SS().builders.count(name) > 0; }

Scene* SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    SceneObject::NoteTreeChanged();
    auto& s = SS();
    auto it = s.builders.find(name);
    // An unknown name returns before anything is unloaded, so the current scenes stay.
    if (it == s.builders.end()) {
        Log::Error("[SceneManager] no scene named '" + name + "' is registered");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        while (!s.loaded.empty()) Unload(s.loaded.front().get());
    }
    s.loaded.push_back(std::make_unique<Scene>(name));
    Scene* scene = s.loaded.back().get();
    Scene* previous = s.active;
    s.active = scene;
    if (mode == LoadSceneMode::Single) Time::MarkSceneLoaded();
    // A copy is run because the builder may register its own name again, which would replace the
    // stored function during the call.
    auto builder = it->second;
    World::Guard(("building scene " + name).c_str(), [&] { builder(*scene); });
    // An additive load borrows the active slot for the build: with A active, loading B makes B
    // active while it is built, then A again. If the builder unloaded A, B keeps the slot.
    if (mode == LoadSceneMode::Additive && previous && previous->IsLoaded()) s.active = previous;
    return scene;
}

void SceneManager::Unload(Scene* scene) {
    SceneObject::NoteTreeChanged();
    auto& s = SS();
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& p) { return p.get() == scene; });
    if (it == s.loaded.end()) return;
    scene->m_loaded = false;
    auto roots = scene->m_roots;
    for (auto* r : roots) SceneObject::Destroy(r);
    // Moving the pointer keeps the scene at its address, so the m_scene of its dying objects stays
    // valid.
    s.unloaded.push_back(std::move(*it));
    s.loaded.erase(it);
    if (s.active == scene) s.active = s.loaded.empty() ? nullptr : s.loaded.front().get();
}

void SceneManager::Unload(const std::string& name) {
    if (Scene* sc = Find(name)) Unload(sc);
}

Scene* SceneManager::Active() {
    auto& s = SS();
    if (!s.active) {
        // Objects made before any load live in an implicit scene.
        s.loaded.push_back(std::make_unique<Scene>("Untitled"));
        s.active = s.loaded.back().get();
    }
    return s.active;
}

void SceneManager::SetActive(Scene* scene) {
    if (scene && scene->IsLoaded()) SS().active = scene;
}

Scene* SceneManager::Find(const std::string& name) {
    for (auto& sc : SS().loaded)
        if (sc->Name() == name) return sc.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::Loaded() {
    std::vector<Scene*> out;
    for (auto& sc : SS().loaded) out.push_back(sc.get());
    // The persistent scene comes last, so FindComponent prefers a match in a loaded scene.
    if (SS().persistent) out.push_back(SS().persistent.get());
    return out;
}

Scene* SceneManager::PersistentScene() {
    auto& s = SS();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return s.persistent.get();
}

void SceneManager::MoveObjectToScene(SceneObject* object, Scene* scene) {
    if (!object || !scene || object->GetScene() == scene) return;
    SceneObject::NoteTreeChanged();
    if (object->Parent()) object->SetParent(nullptr, true);
    // Needed for a former child too: SetParent(nullptr) has just made it a root of its old scene.
    if (object->m_scene) object->m_scene->RemoveRoot(object);
    scene->AddRoot(object);
    object->SetSceneRecursive(scene);
}

// Climbs to the topmost parent, so keeping a child keeps its whole tree, siblings included.
void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    while (object->Parent()) object = object->Parent();
    MoveObjectToScene(object, PersistentScene());
}

void SceneManager::ResetForTests() {
    SceneObject::NoteTreeChanged();
    auto& s = SS();
    while (!s.loaded.empty()) Unload(s.loaded.front().get());
    if (s.persistent) {
        auto roots = s.persistent->m_roots;
        for (auto* r : roots) SceneObject::Destroy(r);
    }
    // Queued objects still point at their scenes, so the scenes are freed only after the world is
    // cleared.
    World::Clear();
    s.unloaded.clear();
    s.persistent.reset();
    s.active = nullptr;
    s.builders.clear();
}

} // namespace Velmora::Engine
