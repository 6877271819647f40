/*
 * Passes one game event on to the participants subscribed for its type, both when it is recorded
 * and when it is undone. The base class takes plain GameEvent references, so the handler can keep
 * broadcasters for different event types in one map; the template casts the event back to T,
 * copies out the participants that still exist and calls them in order. The two recording
 * broadcasts let exceptions through to the caller, while the two undo broadcasts catch them and
 * return a count of failures.
 */
#pragma once
#include <string>
#include <vector>

#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/Undo/IUndoPerformedListener.h"
#include "Code/Game/Events/Undo/IUndoPerformer.h"
#include "Code/Game/Events/Undo/IUndoRecordedListener.h"
#include "Code/Game/Events/Undo/IUndoRecorder.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Undo {

// The undo participants of one event type.
class EventBroadcaster {
public:
    virtual ~EventBroadcaster() = default;
    virtual void BroadcastRecord(const Events::GameEvent& evnt) = 0;
    virtual void BroadcastRecorded(const Events::GameEvent& evnt) = 0;
    // Tells every performer; a performer that throws is logged and the others still run. Returns
    // the number of performers that failed.
    virtual int BroadcastPerform(const Events::GameEvent& evnt) = 0;
    // Returns the number of perform listeners that threw, which the handler adds to the failed
    // performers of the same undo.
    virtual int BroadcastPerformed(const Events::GameEvent& evnt) = 0;
};

// Participants of T in subscription order. Participants that are engine objects are held weakly and
// skipped once destroyed, so a level's dead cards are never called.
template <class T>
class EventBroadcasterOf final : public EventBroadcaster {
public:
    void AddRecorder(IUndoRecorder<T>* p) { m_Recorders.emplace_back(p); }
    void AddPerformer(IUndoPerformer<T>* p) { m_Performers.emplace_back(p); }
    void AddRecordListener(IUndoRecordedListener<T>* p) { m_RecordListeners.emplace_back(p); }
    void AddPerformListener(IUndoPerformedListener<T>* p) { m_PerformListeners.emplace_back(p); }

    // An exception from a recorder is not caught here: it ends the loop, so later recorders are
    // not told, and reaches the code that recorded the event.
    void BroadcastRecord(const Events::GameEvent& evnt) override {
        if (const T* e = Cast(evnt))
            for (auto& p : Snapshot(m_Recorders)) p->RecordUndo(*e);
    }
    void BroadcastRecorded(const Events::GameEvent& evnt) override {
        if (const T* e = Cast(evnt))
            for (auto& p : Snapshot(m_RecordListeners)) p->OnRecorded(*e);
    }
    int BroadcastPerform(const Events::GameEvent& evnt) override {
        const T* e = Cast(evnt);
        if (!e) return 0;
        return Guarded(Snapshot(m_Performers), [e](IUndoPerformer<T>* p) { p->PerformUndo(*e); }, "performer");
    }
    int BroadcastPerformed(const Events::GameEvent& evnt) override {
        const T* e = Cast(evnt);
        if (!e) return 0;
        return Guarded(Snapshot(m_PerformListeners), [e](IUndoPerformedListener<T>* p) { p->OnPerformed(*e); },
                       "perform listener");
    }

private:
    // The broadcasters receive the base type, so the event's real class is checked at run time. On
    // a mismatch the error names both types and the null result makes the caller skip its
    // participants.
    static const T* Cast(const Events::GameEvent& evnt) {
        const T* e = dynamic_cast<const T*>(&evnt);
        if (!e)
            Engine::Log::Error("failed to cast event of type: " + Engine::PrettyTypeName(typeid(evnt)) +
                               " to expected type: " + Engine::PrettyTypeName<T>());
        return e;
    }
    // Copies the live participants before the first call. A participant may subscribe others from
    // inside its callback, which could reallocate the member vector during iteration; anything
    // added that way is first told at the next broadcast.
    template <class P>
    static std::vector<P*> Snapshot(const std::vector<Engine::WeakReference<P>>& list) {
        std::vector<P*> out;
        out.reserve(list.size());
        for (auto& r : list)
            if (P* p = r.Get()) out.push_back(p);
        return out;
    }
    // The try block sits inside the loop, so one failure costs only that participant's call: with
    // three participants and the second throwing, the third still runs and the result is 1.
    template <class P, class F>
    static int Guarded(const std::vector<P*>& participants, F call, const char* role) {
        int failed = 0;
        for (P* p : participants) {
            try {
                call(p);
            } catch (const std::exception& ex) {
                ++failed;
                Engine::Log::Error("[UndoHandler] " + std::string(role) + " " + Engine::PrettyTypeName(typeid(*p)) +
                                   " failed to undo " + Engine::PrettyTypeName<T>() + ": " + ex.what());
            } catch (...) {
                // Catches thrown values not derived from std::exception, which carry no message to
                // log.
                ++failed;
                Engine::Log::Error("[UndoHandler] " + std::string(role) + " " + Engine::PrettyTypeName(typeid(*p)) +
                                   " failed to undo " + Engine::PrettyTypeName<T>());
            }
        }
        return failed;
    }

    std::vector<Engine::WeakReference<IUndoRecorder<T>>> m_Recorders;
    std::vector<Engine::WeakReference<IUndoPerformer<T>>> m_Performers;
    std::vector<Engine::WeakReference<IUndoRecordedListener<T>>> m_RecordListeners;
    std::vector<Engine::WeakReference<IUndoPerformedListener<T>>> m_PerformListeners;
};

} // namespace Velmora::Game::Undo
