/*
 * Keeps the undo stack in the order its steps began and replays the newest step on request. A
 * recorded event goes either into the open recording scope, which becomes a step when it closes,
 * or straight onto the stack as a step of its own. Undo sends the events of the top step to the
 * broadcasters, then removes the step and raises the static events. The scopes, the broadcasters
 * and the current instance are static state shared by whichever handler is current.
 */
#include "Code/Game/Events/Undo/UndoHandler.h"

#include <algorithm>

#include "Engine/Log/Log.h"

namespace Velmora::Game::Undo {

// Drops all earlier subscriptions, so participants must subscribe after the handler of their level
// has been built.
UndoHandler::UndoHandler() {
    s_Instance.Reset(this);
    s_EventBroadcasters.clear();
}

UndoHandler::~UndoHandler() {
    MarkDead();
    // The participants of this level are cards and counters of this level: drop them with it.
    if (s_Instance.RawUnchecked() == this) {
        // Runs only while this handler is still the current one. If a newer handler was built
        // before this one is destroyed, its instance handle and subscriptions must stay.
        s_Instance.Reset();
        s_EventBroadcasters.clear();
    }
}

void UndoHandler::Store(std::shared_ptr<const Events::GameEvent> evnt, const std::string& type) {
    if (s_EventScope) {
        s_EventScope->Register(std::move(evnt));
        DebugLog("   add <" + type + "> to <color=cyan>'" + s_EventScope->Indentifier() + "'</color> scoped event collection");
        return;
    }
    UndoStep step;
    step.Events.push_back(std::move(evnt));
    step.Opened = NextOpening();
    InsertStep(std::move(step));
}

// A scope can close after later steps were stored, so its step may belong below the top. With
// steps opened at 3 and 6 on the stack, a scope opened at 5 is inserted between them, giving 3, 5,
// 6.
void UndoHandler::InsertStep(UndoStep step) {
    // Above every step that began earlier, below every step that began later.
    auto at = m_UndoEventStack.end();
    while (at != m_UndoEventStack.begin() && std::prev(at)->Opened > step.Opened) --at;
    m_UndoEventStack.insert(at, std::move(step));
}

void UndoHandler::PerformUndo() {
    if (!Available()) return;
    UndoHandler* handler = Instance();
    // A copy: performers may record or undo while they run, and the step must still be found.
    const UndoStep step = handler->m_UndoEventStack.back();
    int failures = 0;
    for (const auto& evnt : step.Events) {
        const auto& happened = *evnt;
        DebugLog("UndoHandler.Undo<" + Engine::PrettyTypeName(typeid(happened)) + ">()");
        // Looked up by the event's run-time class. An event nobody subscribed for is passed over,
        // yet still leaves the stack with its step.
        auto it = s_EventBroadcasters.find(std::type_index(typeid(happened)));
        if (it == s_EventBroadcasters.end()) continue;
        EventBroadcaster* broadcaster = it->second.get();
        failures += broadcaster->BroadcastPerform(*evnt);
        failures += broadcaster->BroadcastPerformed(*evnt);
    }
    if (failures > 0)
        Engine::Log::Error("[UndoHandler] undo of '" + step.Identifier + "' completed with " + std::to_string(failures) +
                           " failed participant(s)");
    // Fetched again because participants ran in between and the handler may be gone by now.
    handler = Instance();
    if (!handler) return;
    auto& stack = handler->m_UndoEventStack;
    // Searched by opening number, since steps recorded during the undo can lie above this one and
    // a participant may already have removed it.
    auto found = std::find_if(stack.begin(), stack.end(), [&](const UndoStep& s) { return s.Opened == step.Opened; });
    if (found != stack.end()) stack.erase(found);
    OnUndoPerformed.Raise();
    if (Instance() && Instance()->m_UndoEventStack.empty()) OnUndoStackEmptied.Raise();
}

bool UndoHandler::Available() {
    UndoHandler* handler = Instance();
    return handler && s_PerformUnavailabilityScopes.empty() && !handler->m_UndoEventStack.empty();
}

void UndoHandler::Clear() {
    if (UndoHandler* handler = Instance()) handler->m_UndoEventStack.clear();
}

// --- RecordUndoScope ---------------------------------------------------------------------------

UndoHandler::RecordUndoScope::RecordUndoScope(std::string indentifier)
    : m_Indentifier(std::move(indentifier)), m_Opened(NextOpening()), m_Handler(Instance()) {
    if (UndoHandler* handler = m_Handler.Get()) m_StackIndex = static_cast<int>(handler->m_UndoEventStack.size());
    s_EventScope = this;
}

UndoHandler::RecordUndoScope::~RecordUndoScope() { Dispose(); }

void UndoHandler::RecordUndoScope::Dispose() {
    // The destructor calls this again after an early close. Without the flag, that second call
    // would reset s_EventScope while a later scope is using it.
    if (m_Disposed) return;
    m_Disposed = true;
    s_EventScope = nullptr;
    if (m_Events.empty()) return;
    UndoHandler* handler = m_Handler.Get();
    if (!handler) return; // its level has ended; the cards of these events are gone with it
    UndoStep step;
    step.Events = std::move(m_Events);
    step.Identifier = m_Indentifier;
    step.Opened = m_Opened;
    handler->InsertStep(std::move(step));
}

// With the events cleared first, Dispose still closes the scope but returns before storing a step.
void UndoHandler::RecordUndoScope::Abandon() {
    m_Events.clear();
    Dispose();
}

// --- UndoUnavailabilityScope / RecordDisabledScope ---------------------------------------------

UndoHandler::UndoUnavailabilityScope::UndoUnavailabilityScope() { s_PerformUnavailabilityScopes.push_back(this); }
UndoHandler::UndoUnavailabilityScope::~UndoUnavailabilityScope() { Dispose(); }
void UndoHandler::UndoUnavailabilityScope::Dispose() {
    if (m_Disposed) return;
    m_Disposed = true;
    auto& list = s_PerformUnavailabilityScopes;
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) list.erase(it);
}

UndoHandler::RecordDisabledScope::RecordDisabledScope() { s_RecordDisabledScopes.push_back(this); }
UndoHandler::RecordDisabledScope::~RecordDisabledScope() { Dispose(); }
void UndoHandler::RecordDisabledScope::Dispose() {
    if (m_Disposed) return;
    m_Disposed = true;
    auto& list = s_RecordDisabledScopes;
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) list.erase(it);
}

} // namespace Velmora::Game::Undo
