#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace Velmora::Engine {

class SceneObject;

// The engine's bookkeeping of every live object and component: it owns the objects, calls the component
// hooks in the order of the frame and frees what was destroyed at the end of the frame.
class World {
public:
    static void StartPending();
    static void Update();
    static void LateUpdate();
    static void CollectDestroyed();
    static void BroadcastFocus(bool focused);

    // Runs `fn` inside the exception boundary: an exception is logged at error level with `where`.
    static void Guard(const char* where, const std::function<void()>& fn);

    static size_t ObjectCount();
    static size_t ComponentCount();
    // Destroys every object at once (tests and shutdown).
    static void Clear();

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;
    static SceneObject* Adopt(std::unique_ptr<SceneObject> object);
    static void Register(Component* c);
    static void DeliverCreateAndEnable(Component* c);
    static void DeliverDisable(Component* c);
    static void QueueDestroy(SceneObject* o);
    static void QueueDestroy(Component* c);
    static void CallHook(Component* c, const char* hook, void (Component::*fn)());
};

} // namespace Velmora::Engine
