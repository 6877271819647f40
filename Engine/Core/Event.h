#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <type_traits>
#include <vector>

#include "Engine/Core/WeakReference.h"

namespace Velmora::Engine {

// Multicast callback list. Raising works on a snapshot, so a handler may add or remove handlers (itself
// included) while it runs: removed handlers that have not run yet in this raise are skipped, added ones run
// from the next raise on. Remove is by identity and idempotent.
// A handler added with an owner that is an engine object is tied to that object's life: from the moment
// the owner is destroyed it is never called again and is dropped, so a subscriber that dies first needs no
// bookkeeping of its own. Other subscribers that can die first hold a ScopedConnection.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() = default;
    // A copy shares the handlers but is an event of its own (its connections are not the original's).
    Event(const Event& o) : m_entries(o.m_entries), m_next(o.m_next) {}
    Event(Event&& o) noexcept : m_entries(std::move(o.m_entries)), m_next(o.m_next) {}
    Event& operator=(const Event& o) {
        if (this != &o) {
            m_entries = o.m_entries;
            m_next = o.m_next;
        }
        return *this;
    }
    Event& operator=(Event&& o) noexcept {
        if (this != &o) {
            m_entries = std::move(o.m_entries);
            m_next = o.m_next;
        }
        return *this;
    }

    // Adds a handler; the returned id removes it again.
    Id Add(Callback cb) { return Insert(nullptr, {}, std::move(cb)); }
    // Adds a handler that `owner` can remove with RemoveAll(owner); adding with an owner that already has
    // a handler keeps both (use Remove first where a repeated initialisation must not double it). When the
    // owner is an engine object the handler lives no longer than it.
    template <class O>
    Id AddKeyed(const O* owner, Callback cb) {
        std::weak_ptr<ObjectLife> life;
        if (owner)
            if (const Object* object = WeakReference<const O>::AsObject(owner)) life = object->Life();
        return Insert(static_cast<const void*>(owner), std::move(life), std::move(cb));
    }
    Id AddKeyed(std::nullptr_t, Callback cb) { return Add(std::move(cb)); }
    void Remove(Id id) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i]->id == id) {
                m_entries[i]->live = false;
                m_entries.erase(m_entries.begin() + static_cast<long>(i));
                return;
            }
    }
    void RemoveAll(const void* owner) {
        for (size_t i = 0; i < m_entries.size();) {
            if (m_entries[i]->owner == owner) {
                m_entries[i]->live = false;
                m_entries.erase(m_entries.begin() + static_cast<long>(i));
            } else ++i;
        }
    }
    // Replaces every handler with this one (the single-handler field of the design).
    Id Assign(Callback cb) {
        Clear();
        return Add(std::move(cb));
    }
    void Clear() {
        for (auto& e : m_entries) e->live = false;
        m_entries.clear();
    }
    bool Empty() const { return m_entries.empty(); }
    size_t Count() const { return m_entries.size(); }
    bool Has(const void* owner) const {
        for (auto& e : m_entries)
            if (e->owner == owner) return true;
        return false;
    }

    void Raise(Args... args) const {
        auto snapshot = m_entries;
        for (auto& e : snapshot)
            if (e->Live() && e->callback) e->callback(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    // Read by connections: expires with this event, so a connection that outlives it does nothing.
    std::weak_ptr<const void> Token() const { return m_token; }

private:
    struct Entry {
        Id id;
        const void* owner;
        std::weak_ptr<ObjectLife> life;
        bool tracked;
        Callback callback;
        bool live;
        bool Live() const {
            if (!live) return false;
            if (!tracked) return true;
            auto l = life.lock();
            return l && l->alive;
        }
    };
    Id Insert(const void* owner, std::weak_ptr<ObjectLife> life, Callback cb) {
        // Handlers of owners that died since are dropped here rather than while raising.
        std::erase_if(m_entries, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
        const bool tracked = !life.expired();
        auto e = std::make_shared<Entry>(Entry{++m_next, owner, std::move(life), tracked, std::move(cb), true});
        m_entries.push_back(e);
        return e->id;
    }
    std::vector<std::shared_ptr<Entry>> m_entries;
    Id m_next = 0;
    std::shared_ptr<const void> m_token = std::make_shared<char>(0);
};

// Removes its handler when it goes out of scope; for subscribers that can die before the event and are no
// engine object. An event that died first leaves it nothing to do.
class ScopedConnection {
public:
    ScopedConnection() = default;
    template <class... Args>
    ScopedConnection(Event<Args...>& ev, typename Event<Args...>::Id id)
        : m_disconnect([&ev, token = ev.Token(), id] {
              if (!token.expired()) ev.Remove(id);
          }) {}
    ScopedConnection(ScopedConnection&& o) noexcept : m_disconnect(std::move(o.m_disconnect)) { o.m_disconnect = nullptr; }
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            m_disconnect = std::move(o.m_disconnect);
            o.m_disconnect = nullptr;
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }
    void Disconnect() {
        if (m_disconnect) m_disconnect();
        m_disconnect = nullptr;
    }

private:
    std::function<void()> m_disconnect;
};

template <class... Args>
ScopedConnection Connect(Event<Args...>& ev, typename Event<Args...>::Callback cb) {
    auto id = ev.Add(std::move(cb));
    return ScopedConnection(ev, id);
}

} // namespace Velmora::Engine
