#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/Undo/EventBroadcaster.h"
#include "Code/Game/Events/Undo/IUndoableOf.h"
#include "Code/Game/Utility/DevelopmentLog.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"

namespace Velmora::Game::Undo {

// The undo history of one level: a stack of steps, each the game events that one player action
// raised, replayed backwards one step at a time through the participants that subscribed for each
// event type. The handler keeps no table state; recorders snapshot their own state when an event is
// recorded and performers revert their part when it is undone.
//
// One handler exists per level (the game event bus creates it). Its participants, its current
// instance and its scope lists are static so that participants reach it without a reference; the
// current instance is held by handle and cleared when the handler is destroyed, so nothing reaches
// the history of a level that has ended.
class UndoHandler : public Engine::Object {
public:
    struct UndoStep {
        std::vector<std::shared_ptr<const Events::GameEvent>> Events;
        std::string Identifier; // the recording scope's identifier; empty for a single event
        // When the step began: its scope's opening, or the record of its single event. Steps are
        // kept in this order, oldest at the bottom; it also identifies the step.
        std::uint64_t Opened = 0;
    };

    // Collects the events of one action into one step. Scopes do not nest: opening one makes it the
    // current scope, closing any leaves none current. The step is stored above every step that
    // began before the scope opened and below every step that began after it; so a scope opened
    // inside another (a draw inside a two-hit clear) is undone before it, and two actions that
    // overlap in time keep separate places in the order they began. A scope that collected nothing
    // stores nothing. The step goes to the handler that was current when the scope opened, and is
    // dropped when that handler is gone.
    class RecordUndoScope {
    public:
        explicit RecordUndoScope(std::string indentifier);
        ~RecordUndoScope();
        RecordUndoScope(const RecordUndoScope&) = delete;
        RecordUndoScope& operator=(const RecordUndoScope&) = delete;

        const std::string& Indentifier() const { return m_Indentifier; }
        // Number of steps on the stack when the scope opened.
        int StackIndex() const { return m_StackIndex; }
        const std::vector<std::shared_ptr<const Events::GameEvent>>& Events() const { return m_Events; }
        void Register(std::shared_ptr<const Events::GameEvent> evnt) { m_Events.push_back(std::move(evnt)); }
        // Closes early (idempotent); the destructor closes otherwise.
        void Dispose();
        // Closes, dropping what it collected: the action failed and left nothing to take back.
        void Abandon();

    private:
        std::string m_Indentifier;
        int m_StackIndex = 0;
        std::uint64_t m_Opened = 0;
        std::vector<std::shared_ptr<const Events::GameEvent>> m_Events;
        Engine::Handle<UndoHandler> m_Handler;
        bool m_Disposed = false;
    };

    // While any is open, undo is unavailable.
    class UndoUnavailabilityScope {
    public:
        UndoUnavailabilityScope();
        ~UndoUnavailabilityScope();
        UndoUnavailabilityScope(const UndoUnavailabilityScope&) = delete;
        UndoUnavailabilityScope& operator=(const UndoUnavailabilityScope&) = delete;
        void Dispose();

    private:
        bool m_Disposed = false;
    };

    // While any is open, events are not recorded.
    class RecordDisabledScope {
    public:
        RecordDisabledScope();
        ~RecordDisabledScope();
        RecordDisabledScope(const RecordDisabledScope&) = delete;
        RecordDisabledScope& operator=(const RecordDisabledScope&) = delete;
        void Dispose();

    private:
        bool m_Disposed = false;
    };

    UndoHandler();
    ~UndoHandler() override;
    UndoHandler(const UndoHandler&) = delete;
    UndoHandler& operator=(const UndoHandler&) = delete;

    // The handler created last, or null once it is destroyed.
    static UndoHandler* Instance() { return s_Instance.Get(); }
    const std::vector<UndoStep>& UndoEventStack() const { return m_UndoEventStack; }

    // Participants. Each does nothing while no handler exists; a participant subscribed twice is told
    // twice. Participants that are engine objects are skipped once destroyed.
    template <class T>
    static void Subscribe(IUndoableOf<T>* participant) {
        if (auto* b = Broadcaster<T>()) {
            b->AddRecorder(participant);
            b->AddPerformer(participant);
            Trace(participant, ".Subscribe<", Engine::PrettyTypeName<T>());
        }
    }
    template <class T>
    static void Subscribe(IUndoRecorder<T>* participant) {
        if (auto* b = Broadcaster<T>()) {
            b->AddRecorder(participant);
            Trace(participant, ".SubscribeRecord<", Engine::PrettyTypeName<T>());
        }
    }
    template <class T>
    static void Subscribe(IUndoPerformer<T>* participant) {
        if (auto* b = Broadcaster<T>()) {
            b->AddPerformer(participant);
            Trace(participant, ".SubscribePerform<", Engine::PrettyTypeName<T>());
        }
    }
    template <class T>
    static void Listen(IUndoRecordedListener<T>* listener) {
        if (auto* b = Broadcaster<T>()) {
            b->AddRecordListener(listener);
            Trace(listener, ".ListenRecord<", Engine::PrettyTypeName<T>());
        }
    }
    template <class T>
    static void Listen(IUndoPerformedListener<T>* listener) {
        if (auto* b = Broadcaster<T>()) {
            b->AddPerformListener(listener);
            Trace(listener, ".ListenPerform<", Engine::PrettyTypeName<T>());
        }
    }

    // Files an event into the current scope's step, or as a step of its own, then tells the
    // recorders and record listeners of T and OnUndoRecorded. Nothing happens while recording is
    // disabled.
    template <class T>
    void RecordUndo(std::shared_ptr<const T> evnt) {
        const std::string type = Engine::PrettyTypeName<T>();
        if (!s_RecordDisabledScopes.empty()) {
            DebugLog("<color=yellow>ignoring <" + type + "> as record disabled scope exists</color>");
            return;
        }
        DebugLog("UndoHandler.Record<" + type + ">");
        Store(evnt, type);
        if (auto it = s_EventBroadcasters.find(std::type_index(typeid(T))); it != s_EventBroadcasters.end()) {
            it->second->BroadcastRecord(*evnt);
            it->second->BroadcastRecorded(*evnt);
        }
        OnUndoRecorded.Raise();
    }

    // Undoes the newest step: its events in recording order, each through the performers and then
    // the perform listeners of the event's own class. A performer that fails is logged and the
    // others still run; the step always leaves the stack, so a second undo never applies part of it
    // again. Does nothing while unavailable.
    static void PerformUndo();
    // A handler exists, no unavailability scope is open and the stack holds a step.
    static bool Available();
    // Empties the current handler's stack.
    static void Clear();
    static void DebugLog(const std::string& message) { DevelopmentLog::Write(message); }

    static bool RecordDisabled() { return !s_RecordDisabledScopes.empty(); }
    static bool UndoUnavailable() { return !s_PerformUnavailabilityScopes.empty(); }
    static RecordUndoScope* CurrentScope() { return s_EventScope; }

    static inline Engine::Event<> OnUndoRecorded;
    static inline Engine::Event<> OnUndoPerformed;
    static inline Engine::Event<> OnUndoStackEmptied;

private:
    void Store(std::shared_ptr<const Events::GameEvent> evnt, const std::string& type);
    void InsertStep(UndoStep step);
    static std::uint64_t NextOpening() { return ++s_Openings; }

    template <class T>
    static EventBroadcasterOf<T>* Broadcaster() {
        if (!Instance()) return nullptr;
        auto& slot = s_EventBroadcasters[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<EventBroadcasterOf<T>>();
        return static_cast<EventBroadcasterOf<T>*>(slot.get());
    }
    template <class P>
    static void Trace(P* participant, const char* marker, const std::string& type) {
        if (!DevelopmentLog::Enabled()) return;
        DebugLog("[UndoHandler] " + Engine::PrettyTypeName(typeid(*participant)) + marker + type + ">");
    }

    std::vector<UndoStep> m_UndoEventStack;

    static inline Engine::Handle<UndoHandler> s_Instance;
    static inline std::map<std::type_index, std::unique_ptr<EventBroadcaster>> s_EventBroadcasters;
    static inline RecordUndoScope* s_EventScope = nullptr;
    static inline std::vector<UndoUnavailabilityScope*> s_PerformUnavailabilityScopes;
    static inline std::vector<RecordDisabledScope*> s_RecordDisabledScopes;
    static inline std::uint64_t s_Openings = 0;
};

} // namespace Velmora::Game::Undo
