#pragma once
#include <functional>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Velmora::Game {

// A process-wide cache of one per-level object (the cleared pile, a face provider, a level's clear
// options holder). It keeps a handle, never a pointer: once the level that owned the object is
// destroyed the handle reads empty, and the next Get() resolves the object of the current level
// afresh (by default a scene search, inactive objects included) instead of reaching the dead one.
template <class T>
class LevelObjectCache {
public:
    using Resolver = std::function<T*()>;

    LevelObjectCache() : m_resolve([] { return Engine::SceneManager::FindComponent<T>(true); }) {}
    explicit LevelObjectCache(Resolver resolve) : m_resolve(std::move(resolve)) {}

    // The cached object when it is still alive, otherwise the freshly resolved one (may be null).
    T* Get() {
        if (T* cached = m_handle.Get()) return cached;
        m_handle.Reset(m_resolve ? m_resolve() : nullptr);
        return m_handle.Get();
    }
    // The cached object without resolving.
    T* Peek() const { return m_handle.Get(); }
    void Set(T* object) { m_handle.Reset(object); }
    // Forgets the object; called when it is destroyed so the next Get() resolves again.
    void Clear() { m_handle.Reset(); }
    // Clears only when the cache holds `object`; called by the object from its own destroy hook (while
    // it is still alive), so a leaving object never drops its successor.
    void ClearIf(const T* object) {
        if (m_handle.RawUnchecked() == object) m_handle.Reset();
    }

private:
    Engine::Handle<T> m_handle;
    Resolver m_resolve;
};

} // namespace Velmora::Game
