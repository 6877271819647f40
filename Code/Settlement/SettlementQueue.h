#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Code/Extensions/TypeExtensions.h"
#include "Code/Routine/Routine.h"
#include "Code/Settlement/ISettlementHub.h"
#include "Code/Settlement/SettlementRoutine.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Settlement {

// The process-wide queue of the hub's settlement: whatever must be shown or settled on the next hub (after
// a level or at start-up) is a routine scheduled here, from any feature and whether or not a hub is open.
// Each hub collects the queue at the end of its first frame and runs the routines one at a time, lowest
// priority first and, among equal priorities, the one scheduled last first. Types disabled before the
// collection are destroyed unrun by it; a hub's unload forgets them too, while scheduled routines stay for
// the next hub.
class SettlementQueue {
public:
    static constexpr int SETTLEMENT_PRIORITY_COUNT = 13;
    // The place of the hub's level transition, which features hold back for a visit.
    static constexpr int LEVEL_TRANSITION_PRIORITY = 6;

    // One place of the priority order: the routine type that holds it, matched by identity (two types that
    // print the same name never share a place), and its readable name. A place whose feature has not listed
    // its type (ListType) stays empty.
    struct SettlementPriority {
        std::optional<std::type_index> type;
        const char* name;
    };
    // index = priority, lower runs first. Types not listed get the number of routines waiting when they are
    // scheduled.
    static const std::vector<SettlementPriority>& PriorityTable();
    // Puts type T at its place of the priority order; each feature lists its routine types in its set-up.
    template <class T>
    static void ListType(int priority) {
        ListType(priority, std::type_index(typeid(T)), TypeExtensions::ToPrettyType<T>());
    }
    static void ListType(int priority, std::type_index type, const std::string& prettyName);

    // A waiting routine: its priority and the order it was scheduled in.
    struct Entry {
        Engine::Handle<Routine> routine;
        int priority = 0;
        std::uint64_t order = 0;
    };

    // A new routine of type T, prepared (SettlementRoutine::Create) and scheduled at its priority.
    template <class T>
    static T* Schedule() {
        T* routine = SettlementRoutine::Create<T>();
        Schedule(routine);
        return routine;
    }
    // Schedules at the routine type's priority; scheduling a routine twice keeps its first place.
    static void Schedule(Routine* routine);
    static void Schedule(Routine* routine, int priority);
    // Leaves type T out of the next collection.
    template <class T>
    static void Disable() {
        Disable(std::type_index(typeid(T)), TypeExtensions::ToPrettyType<T>());
    }
    static void Disable(std::type_index type, const std::string& prettyName);
    // Leaves out of the next collection whatever type holds the level transition's place (for features
    // below the hub's views, which cannot name it).
    static void DisableLevelTransition();

    // The priority a routine would get if scheduled now.
    static int PriorityOf(const Routine& routine);
    // The routines waiting, in the order they were scheduled.
    static const std::vector<Entry>& Scheduled();
    static int ScheduledCount();
    // Whether a type is left out of the next collection.
    static bool IsDisabled(std::type_index type);

    // The collection of a hub: the live routines in running order, those of disabled types destroyed unrun;
    // the queue and the disabled types are empty afterwards.
    static std::vector<Engine::Handle<Routine>> Collect();
    // Forgets the disabled types (a hub's unload).
    static void ClearDisabled();

    // A hub has been created: routines waiting for a hub are provided with it, then the subscribers of
    // OnHubViewCreated hear of it.
    static void AnnounceHub(ISettlementHub& hub);
    // Raised each time a hub is created, with its object. Subscribers keyed by owner remove themselves
    // before they add, so a repeated initialisation never doubles them.
    static inline Engine::Event<Engine::Handle<Engine::SceneObject>> OnHubViewCreated;

    // Forgets the queue (destroying the routines' objects), the disabled types, the routines waiting for a
    // hub and the registered hubs (tests).
    static void ResetForTests();

private:
    static std::vector<SettlementPriority>& Table();
    static std::vector<Entry>& Entries();
};

} // namespace Velmora::Settlement
