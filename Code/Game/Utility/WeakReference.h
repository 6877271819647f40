#pragma once
#include <memory>

#include "Engine/Core/Object.h"

namespace Velmora::Game {

// A reference to a participant that may die before whoever holds the reference: listeners, undo
// participants and validators kept in process-wide lists. When the participant is an engine object
// (a component, a scene object, a plain object deriving from Engine::Object) the reference reads
// empty from the moment the object is destroyed, so a list holding it skips the dead instead of
// calling into freed memory. A participant that is no engine object is held as a plain pointer and
// must remove itself before it dies.
template <class T>
class WeakReference {
public:
    WeakReference() = default;
    explicit WeakReference(T* target) : m_target(target) {
        if (!target) return;
        if (const auto* object = dynamic_cast<const Engine::Object*>(target)) {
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
    // Identity comparison that also works once the target has died.
    bool Refers(const void* target) const { return static_cast<const void*>(m_target) == target; }

private:
    T* m_target = nullptr;
    std::weak_ptr<Engine::ObjectLife> m_life;
    bool m_tracked = false;
};

} // namespace Velmora::Game
