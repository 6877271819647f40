#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

namespace Velmora::Engine {

// Shared liveness flag of a scene object or component: handles read it, so they read empty from the
// moment Destroy is called even though the memory is freed only at the end of the frame.
struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    Object() : m_life(std::make_shared<ObjectLife>()), m_instanceId(++s_nextId) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return m_life->alive; }
    std::uint64_t InstanceId() const { return m_instanceId; }
    const std::shared_ptr<ObjectLife>& Life() const { return m_life; }

protected:
    void MarkDead() { m_life->alive = false; }

private:
    std::shared_ptr<ObjectLife> m_life;
    std::uint64_t m_instanceId;
    static inline std::uint64_t s_nextId = 0;
};

// The only way to keep a reference to something that may be destroyed. Works for scene objects,
// components and interfaces that components implement.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : m_ptr(o.RawUnchecked()), m_life(o.LifeUnchecked()) {}

    void Reset(T* p = nullptr) {
        m_ptr = p;
        m_life.reset();
        if (!p) return;
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) o = p;
        else o = dynamic_cast<const Object*>(p);
        if (o) m_life = o->Life();
        else m_ptr = nullptr;
    }
    T* Get() const { return m_life && m_life->alive ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    // Whether this handle ever pointed at something (it may have been destroyed since).
    bool WasSet() const { return m_ptr != nullptr; }

    T* RawUnchecked() const { return m_ptr; }
    const std::shared_ptr<ObjectLife>& LifeUnchecked() const { return m_life; }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<ObjectLife> m_life;
};

} // namespace Velmora::Engine
