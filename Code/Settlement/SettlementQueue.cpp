/*
 * Holds routines from any feature until a hub collects them, then hands them over in running
 * order. Scheduling gives a routine the index of its type in the priority table, so features list
 * their types first; a type not listed by then gets a number taken from the queue's length.
 * Disabling only notes a type or a table place; the collection applies those notes, then empties
 * both the queue and the notes. The lists are statics shared by the whole process, and of them
 * only the priority table outlives a collection.
 */
#include "Code/Settlement/SettlementQueue.h"

#include <algorithm>

#include "Engine/Log/Log.h"

namespace Velmora::Settlement {

using Engine::Log;

namespace {

std::string PrettyNameOf(const Routine& routine) { return TypeExtensions::ToPrettyType(typeid(routine)); }

// What the next collection leaves out: types by identity, and places of the priority order (whatever type
// holds the place when the queue is collected).
struct Disabled {
    std::vector<std::type_index> types;
    std::vector<int> places;
};

Disabled& IgnoreList() {
    static Disabled list;
    return list;
}

} // namespace

std::vector<SettlementQueue::SettlementPriority>& SettlementQueue::Table() {
    // A row's position is its priority, so inserting or moving a row shifts the numbers that
    // features pass to ListType, and row 6 must stay the level transition that
    // LEVEL_TRANSITION_PRIORITY points at.
    static std::vector<SettlementPriority> table = {
        {std::nullopt, "HubViewStarDepositRoutine"},
        {std::nullopt, "HubViewLevelProgressionRoutine"},
        {std::nullopt, "RestorationIntroduction"},
        {std::nullopt, "HubViewStreakTournamentProgressionRoutine"},
        {std::nullopt, "StreakTournamentCampaign.ClaimRewardRoutine"},
        {std::nullopt, "DailyLoginBonusProgressionRoutine"},
        {std::nullopt, "HubViewLevelTransitionRoutine"},
        {std::nullopt, "LevelClimbIntroduction"},
        {std::nullopt, "TreasureHuntIntroduction"},
        {std::nullopt, "HelpingHandIntroduction"},
        {std::nullopt, "StreakTournamentIntroduction"},
        {std::nullopt, "HubViewPromoButtonShelf.PromoPopupViewCreationRoutine"},
        {std::nullopt, "HubViewReviewRequestRoutine"},
    };
    return table;
}

std::vector<SettlementQueue::Entry>& SettlementQueue::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

const std::vector<SettlementQueue::SettlementPriority>& SettlementQueue::PriorityTable() { return Table(); }

void SettlementQueue::ListType(int priority, std::type_index type, const std::string& prettyName) {
    auto& table = Table();
    if (priority < 0 || priority >= static_cast<int>(table.size())) {
        Log::Error("[HubView] no settlement priority " + std::to_string(priority) + " for " + prettyName);
        return;
    }
    // A later listing replaces the type held here; a type listed at two places gets the lower one,
    // since PriorityOf stops at the first match.
    table[static_cast<size_t>(priority)].type = type;
}

int SettlementQueue::PriorityOf(const Routine& routine) {
    // The reference yields the routine's dynamic type, so a listing made for a base class does not
    // match a derived routine.
    const std::type_index type(typeid(routine));
    const auto& table = Table();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].type && *table[i].type == type) return static_cast<int>(i);
    // With two routines waiting, an unlisted type gets 2, the same rank as the third row; the
    // count is taken before the routine itself is added.
    return static_cast<int>(Entries().size());
}

void SettlementQueue::Schedule(Routine* routine) {
    if (!routine) return;
    Schedule(routine, PriorityOf(*routine));
}

void SettlementQueue::Schedule(Routine* routine, int priority) {
    if (!routine) return;
    auto& entries = Entries();
    // Keyed by routine: scheduling one twice keeps its first place.
    for (const Entry& e : entries)
        if (e.routine.Get() == routine) return;
    static std::uint64_t order = 0;
    entries.push_back({Engine::Handle<Routine>(routine), priority, ++order});
    Log::Info("HubView.SheduleSettlementRoutine<" + PrettyNameOf(*routine) + ">(priority: " + std::to_string(priority) + ")");
}

void SettlementQueue::Disable(std::type_index type, const std::string& prettyName) {
    IgnoreList().types.push_back(type);
    Log::Info("HubView.DisableSettlementRoutine<" + prettyName + ">()");
}

void SettlementQueue::DisableLevelTransition() {
    IgnoreList().places.push_back(LEVEL_TRANSITION_PRIORITY);
    Log::Info(std::string("HubView.DisableSettlementRoutine<") + Table()[LEVEL_TRANSITION_PRIORITY].name + ">()");
}

const std::vector<SettlementQueue::Entry>& SettlementQueue::Scheduled() { return Entries(); }

int SettlementQueue::ScheduledCount() { return static_cast<int>(Entries().size()); }

bool SettlementQueue::IsDisabled(std::type_index type) {
    const Disabled& list = IgnoreList();
    if (std::find(list.types.begin(), list.types.end(), type) != list.types.end()) return true;
    const auto& table = Table();
    // Places are resolved at this moment, so a type listed after DisableLevelTransition was called
    // still counts; an empty place matches no type.
    for (int place : list.places)
        if (table[static_cast<size_t>(place)].type == type) return true;
    return false;
}

std::vector<Engine::Handle<Routine>> SettlementQueue::Collect() {
    std::vector<Entry> ordered = Entries();
    // Lowest priority first; among equal priorities the one scheduled last first.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
    // Sorting downwards and then reversing also flips ties: A(5), B(2), C(5) sorts to A, C, B and
    // comes out as B, C, A.
    std::reverse(ordered.begin(), ordered.end());
    std::vector<Engine::Handle<Routine>> run;
    for (const Entry& e : ordered) {
        Routine* routine = e.routine.Get();
        if (!routine) continue;
        if (IsDisabled(std::type_index(typeid(*routine)))) {
            // Merely skipping the routine would leave its object behind with nothing to run it,
            // since the queue is cleared below.
            Engine::SceneObject::Destroy(&routine->Owner());
            continue;
        }
        run.push_back(e.routine);
    }
    Entries().clear();
    // Must follow the loop, because IsDisabled reads these notes for each routine.
    ClearDisabled();
    return run;
}

void SettlementQueue::ClearDisabled() {
    IgnoreList().types.clear();
    IgnoreList().places.clear();
}

void SettlementQueue::AnnounceHub(ISettlementHub& hub) {
    SettlementRoutine::ProvideAwaiting(hub);
    OnHubViewCreated.Raise(Engine::Handle<Engine::SceneObject>(&hub.HubObject()));
}

void SettlementQueue::ResetForTests() {
    // The objects are reached through the queue's handles, so they are destroyed before it is
    // cleared.
    for (Entry& e : Entries())
        if (Routine* r = e.routine.Get()) Engine::SceneObject::Destroy(&r->Owner());
    Entries().clear();
    ClearDisabled();
    SettlementRoutine::ResetForTests();
    ISettlementHub::ResetForTests();
}

} // namespace Velmora::Settlement
