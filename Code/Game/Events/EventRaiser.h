#pragma once
#include <algorithm>
#include <vector>

#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/IGameEventListener.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Events {

// Delivers events of one type to its listeners.
class EventRaiser {
public:
    virtual ~EventRaiser() = default;
    virtual void Raise(const GameEvent& evnt) = 0;
};

// Listeners of T in subscription order. Listeners that are engine objects are skipped once
// destroyed; the list is walked on a snapshot.
template <class T>
class EventRaiserOf final : public EventRaiser {
public:
    void AddListener(IGameEventListener<T>* listener) { m_Listeners.emplace_back(listener); }
    // Removes the first occurrence.
    void RemoveListener(IGameEventListener<T>* listener) {
        auto it = std::find_if(m_Listeners.begin(), m_Listeners.end(), [&](const auto& r) { return r.Refers(listener); });
        if (it != m_Listeners.end()) m_Listeners.erase(it);
    }
    size_t Count() const { return m_Listeners.size(); }

    void Raise(const GameEvent& evnt) override {
        const T* e = dynamic_cast<const T*>(&evnt);
        if (!e) {
            Engine::Log::Error("[GameEventHandler] failed to cast event of type: " + Engine::PrettyTypeName(typeid(evnt)) +
                               " to expected type: " + Engine::PrettyTypeName<T>());
            return;
        }
        std::vector<IGameEventListener<T>*> snapshot;
        snapshot.reserve(m_Listeners.size());
        for (auto& r : m_Listeners)
            if (auto* l = r.Get()) snapshot.push_back(l);
        for (auto* l : snapshot) l->OnEventRaised(*e);
    }

private:
    std::vector<Engine::WeakReference<IGameEventListener<T>>> m_Listeners;
};

} // namespace Velmora::Game::Events
