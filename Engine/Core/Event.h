#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Velmora::Engine {

// Multicast callback list. Raising works on a snapshot, so a handler may add or remove handlers (itself
// included) while it runs: removed handlers that have not run yet in this raise are skipped, added ones run
// from the next raise on. Remove is by identity and idempotent.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint64_t;

    // Adds a handler; the returned id removes it again.
    Id Add(Callback cb) { return AddKeyed(nullptr, std::move(cb)); }
    // Adds a handler that `owner` can remove with RemoveAll(owner); adding with an owner that already has
    // a handler keeps both (use Remove first where a repeated initialisation must not double it).
    Id AddKeyed(const void* owner, Callback cb) {
        auto e = std::make_shared<Entry>(Entry{++m_next, owner, std::move(cb), true});
        m_entries.push_back(e);
        return e->id;
    }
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
            if (e->live && e->callback) e->callback(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        Id id;
        const void* owner;
        Callback callback;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
    Id m_next = 0;
};

// Removes its handler when it goes out of scope; for subscribers that can die before the event.
class ScopedConnection {
public:
    ScopedConnection() = default;
    template <class... Args>
    ScopedConnection(Event<Args...>& ev, typename Event<Args...>::Id id)
        : m_disconnect([&ev, id] { ev.Remove(id); }) {}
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
