#pragma once
#include <map>
#include <memory>
#include <typeindex>

#include "Code/Game/Events/EventRaiser.h"
#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/IUndoableEvent.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/Utility/DevelopmentLog.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Events {

// The game event bus of one level. Each raise tells the listeners of the raise's type argument in
// subscription order, then (for undoable events) hands the event to the level's undo handler, then
// tells OnEventRaised. So listeners act before the undo record, and an event raised from inside a
// listener is recorded before the event that caused it.
//
// The game mode creates one bus per level; creating it creates the level's undo handler and drops
// every subscription of the earlier level. The current bus is held by handle and cleared when the
// bus is destroyed.
class GameEventHandler : public Engine::Object {
public:
    GameEventHandler();
    ~GameEventHandler() override;
    GameEventHandler(const GameEventHandler&) = delete;
    GameEventHandler& operator=(const GameEventHandler&) = delete;

    static GameEventHandler* Instance() { return s_Instance.Get(); }
    Undo::UndoHandler& UndoHandler() { return *m_UndoHandler; }

    // A listener subscribed twice is told twice.
    template <class T>
    static void Subscribe(IGameEventListener<T>* listener) {
        auto& slot = s_EventRaisers[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<EventRaiserOf<T>>();
        static_cast<EventRaiserOf<T>*>(slot.get())->AddListener(listener);
        if (DevelopmentLog::Enabled())
            DebugLog("[GameEventHandler] " + Engine::PrettyTypeName(typeid(*listener)) + ".Subscribe<" +
                     Engine::PrettyTypeName<T>() + ">");
    }
    // Removes the first occurrence of the listener.
    template <class T>
    static void Unsubscribe(IGameEventListener<T>* listener) {
        auto it = s_EventRaisers.find(std::type_index(typeid(T)));
        if (it == s_EventRaisers.end()) return;
        static_cast<EventRaiserOf<T>*>(it->second.get())->RemoveListener(listener);
        if (DevelopmentLog::Enabled())
            DebugLog("[GameEventHandler] " + Engine::PrettyTypeName(typeid(*listener)) + ".Unsubscribe<" +
                     Engine::PrettyTypeName<T>() + ">");
    }

    // Raises to the listeners of T (the type argument, not the event's class), then records.
    template <class T>
    static void RaiseEvent(std::shared_ptr<T> evnt) {
        if (!evnt) return;
        std::shared_ptr<const T> shared = std::move(evnt);
        if (auto it = s_EventRaisers.find(std::type_index(typeid(T))); it != s_EventRaisers.end())
            it->second->Raise(*shared);
        if (dynamic_cast<const IUndoableEvent*>(shared.get())) {
            if (GameEventHandler* bus = Instance())
                bus->m_UndoHandler->RecordUndo<T>(shared);
            else
                Engine::Log::Error("[GameEventHandler] no event handler exists to record " + Engine::PrettyTypeName<T>());
        }
        OnEventRaised.Raise(*shared);
    }
    template <class T, class = std::enable_if_t<std::is_base_of_v<GameEvent, std::decay_t<T>>>>
    static void RaiseEvent(T&& evnt) {
        RaiseEvent<std::decay_t<T>>(std::make_shared<std::decay_t<T>>(std::forward<T>(evnt)));
    }
    template <class T>
    static void RaiseEvent() {
        RaiseEvent<T>(std::make_shared<T>());
    }

    static void DebugLog(const std::string& message) { DevelopmentLog::Write(message); }

    // Told after every raise, after the undo record; survives levels.
    static inline Engine::Event<const GameEvent&> OnEventRaised;

private:
    std::unique_ptr<Undo::UndoHandler> m_UndoHandler;

    static inline Engine::Handle<GameEventHandler> s_Instance;
    static inline std::map<std::type_index, std::unique_ptr<EventRaiser>> s_EventRaisers;
};

} // namespace Velmora::Game::Events
