#pragma once
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine {

class SceneObject;
class Transform;

// A behaviour owned by one scene object. The engine does the bookkeeping and then calls the empty hooks,
// so a subclass never has to call the base version. Order: OnCreate (while being added, or at the first
// activation of an inactive object), OnEnable, OnStart (first frame), OnUpdate / OnLateUpdate every frame,
// OnDisable, OnDestroy. Every hook runs inside the engine's exception boundary.
class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& Owner() const { return *m_object; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a coroutine owned by this component: it runs at once up to its first wait. Refused (error log,
    // empty handle) while the object is inactive.
    CoroutineHandle StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineHandle& handle) { handle.Stop(); }
    void StopAllCoroutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The empty per-frame hooks note that they are empty: the frame stops calling a hook that a class
    // does not override (no one calls these base versions).
    virtual void OnUpdate() { m_noUpdate = true; }
    virtual void OnLateUpdate() { m_noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}

private:
    friend class SceneObject;
    friend class World;
    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_enabledCalled = false; // OnEnable delivered and not yet matched by OnDisable
    bool m_destroyQueued = false;
    bool m_noUpdate = false;
    bool m_noLateUpdate = false;
};

} // namespace Velmora::Engine
