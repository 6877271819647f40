#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Object.h"

namespace Velmora::Engine {

// The one way a callback or a list keeps hold of something that may die first: listeners, view buttons,
// event subscribers, undo participants and validators. When the target is an engine object (a component,
// a scene object, a plain object deriving from Object) the reference reads empty from the moment the
// object is destroyed, so whoever holds it skips the dead instead of calling into freed memory. A target
// that is no engine object is held as a plain pointer and must remove itself before it dies.
template <class T>
class WeakReference {
public:
    WeakReference() = default;
    explicit WeakReference(T* target) : m_target(target) {
        if (!target) return;
        if (const Object* object = AsObject(target)) {
            m_life = object->Life();
            m_tracked = true;
        }
    }

    T* Get() const {
        if (!m_target) return nullptr;
        if (!m_tracked) return m_target;
        auto life = m_life.lock();
        return life && life->alive ? m_target : nullptr;
    }
    bool Alive() const { return Get() != nullptr; }
    // Whether the target is an engine object, whose death this reference sees.
    bool Tracked() const { return m_tracked; }
    // Identity comparison that also works once the target has died.
    bool Refers(const void* target) const { return static_cast<const void*>(m_target) == target; }

    static const Object* AsObject(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) return target;
        else if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const Object*>(target);
        else return nullptr;
    }

private:
    T* m_target = nullptr;
    std::weak_ptr<ObjectLife> m_life;
    bool m_tracked = false;
};

// A callback that runs `fn` only while `owner` lives: the form every callback stored outside its owner
// takes (a button's action, a view's callbacks, a delegate kept by another object), so a destroyed owner
// is never called. `owner` must be an engine object; one that is not never runs `fn`.
template <class O, class F>
auto WhileAlive(const O* owner, F fn) {
    WeakReference<const O> ref(owner);
    if (!ref.Tracked()) ref = WeakReference<const O>();
    return [ref, fn = std::move(fn)](auto&&... args) {
        if (ref.Alive()) fn(std::forward<decltype(args)>(args)...);
    };
}

} // namespace Velmora::Engine
