/*
 * Keeps the player's current restoration area and its completed tasks, writes both to one save
 * file, and rebuilds the hub's scene from them. Loading settles the area first, then resolves the
 * saved task identifiers against that area's tasks, and finally closes any purchase left pending.
 * During play a finished task is appended, saved and then announced, while a change of area swaps
 * in a new empty list, saves it and rebuilds the scene if a hub is open. The area is static but
 * the completed list belongs to the registered instance, so static methods that need the list go
 * through Instance().
 */
#include "Code/Restoration/RestorationProgression.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "Code/Data/BalanceData.h"
#include "Code/Data/SavedValues.h"
#include "Code/Restoration/IRestorationTaskLog.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Serialization/BinarySerializer.h"
#include "Code/Serialization/SaveFileIO.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/IRestorationSceneHost.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Restoration {

namespace fs = std::filesystem;
using Engine::Log;

// Null until a load, an area change or DeleteAll sets it, and null again after ResetForTests, so
// readers have to allow for no area.
RestorationAreaPtr RestorationProgression::m_CurrentArea;
RestorationProgression::RestorationProgressionAreaEvent RestorationProgression::OnAreaChanged;
RestorationProgression::RestorationProgressionTaskEvent RestorationProgression::OnTaskCompleted;

namespace {
// Tasks() returns a reference, so its fallback for a missing area or a missing task collection
// needs static storage.
const Data::RestorationTaskCollection& EmptyTasks() {
    static const Data::RestorationTaskCollection empty;
    return empty;
}
} // namespace

RestorationProgression& RestorationProgression::Instance() { return DataSource::OfType<RestorationProgression>(); }

const RestorationAreaPtr& RestorationProgression::CurrentArea() { return m_CurrentArea; }

std::shared_ptr<Playback::RestorationSceneTemplate> RestorationProgression::Scene() const {
    return m_CurrentArea ? m_CurrentArea->m_RestorationScene : nullptr;
}

const Data::RestorationTaskCollection& RestorationProgression::Tasks() {
    return m_CurrentArea && m_CurrentArea->m_RestorationTasks ? *m_CurrentArea->m_RestorationTasks : EmptyTasks();
}

std::shared_ptr<const RestorationProgression::TaskList> RestorationProgression::Completed() { return Instance().m_Completed; }

void RestorationProgression::ReplaceCompleted(const TaskList& completed) { *Instance().m_Completed = completed; }

int RestorationProgression::TasksCompletedCount() { return static_cast<int>(Instance().m_Completed->size()); }

// Throws rather than returning a negative index, so RevertCurrentArea and MaxTokenBalance can use
// the result to step through Areas() without checking it again.
int RestorationProgression::CurrentAreaIndex() {
    if (!m_CurrentArea) throw std::runtime_error("can't locate current area index as no RestorationArea reference exists");
    const int index = RestorationAreaProvider::MainRestorationCollection().AreaIndex(m_CurrentArea);
    if (index < 0) throw std::runtime_error("failed to locate area index");
    return index;
}

// Compares counts only, not which tasks are in the list: 2 completed of 3 is false, 3 of 3 is
// true. The list therefore has to hold each task once.
bool RestorationProgression::CurrentAreaComplete() { return TasksCompletedCount() >= Tasks().TaskCount(); }

bool RestorationProgression::TryGetAvailableTasks(TaskList& available) {
    auto completed = Completed();
    const bool found = Tasks().TryFetchAvailableTasks(completed.get(), available);
    // A non-empty list also counts as success, even when the collection reported that it found
    // nothing.
    return found || !available.empty();
}

RestorationProgression::TaskList RestorationProgression::AvailableTasks() {
    TaskList available;
    TryGetAvailableTasks(available);
    return available;
}

bool RestorationProgression::NextArea(RestorationAreaPtr& next) { return NextArea(m_CurrentArea, next); }

// Steps one place along the main collection. With three areas, index 1 yields index 2 and true,
// while index 2 is the last and yields false. An area the collection does not hold also yields
// false, and an empty collection throws.
bool RestorationProgression::NextArea(const RestorationAreaPtr& previous, RestorationAreaPtr& next) {
    const auto& collection = RestorationAreaProvider::MainRestorationCollection();
    if (collection.Count() == 0) throw std::runtime_error("invalid areas collection");
    // Set before the checks, so a false result leaves the caller with the area it passed in.
    next = previous;
    if (previous == collection.Last()) return false;
    const int index = collection.AreaIndex(previous);
    if (index < 0 || index + 1 >= collection.Count()) return false;
    next = collection.Areas()[static_cast<size_t>(index + 1)];
    return true;
}

bool RestorationProgression::LastAreaCompleted() {
    RestorationAreaPtr next;
    return !NextArea(next) && CurrentAreaComplete();
}

// Adds the unfinished tasks of the current area to the full cost of every later area; earlier
// areas add nothing. With remaining costs of 2 and 3 and one later area costing 10 in total, the
// result is 15. Throws through CurrentAreaIndex when there is no current area.
int RestorationProgression::MaxTokenBalance() {
    // Summed with the balances' own clamp: packaged costs near the limit must not wrap below zero.
    int sum = 0;
    auto completed = Completed();
    for (auto& task : Tasks().FetchRemainingTasks(completed.get())) sum = Velmora::Data::SavedValues::ClampedSum(sum, task->m_Cost);
    const auto& collection = RestorationAreaProvider::MainRestorationCollection();
    const int index = CurrentAreaIndex();
    for (int i = index + 1; i < collection.Count(); ++i)
        sum = Velmora::Data::SavedValues::ClampedSum(sum, collection.Areas()[static_cast<size_t>(i)]->m_RestorationTasks->TotalCost());
    return sum;
}

void RestorationProgression::MarkTaskComplete(const Data::RestorationTaskPtr& task) {
    if (!task) return;
    Log::Info("[Restoration] " + task->m_Title + " complete");
    RestorationProgression& self = Instance();
    self.m_Completed->push_back(task);
    // The completed task and the end of its purchase reach the disk in that order: the save file first,
    // then the pending record goes (a kill in between finds the task complete and refunds nothing). A
    // save that fails keeps the record until a retry saves the task.
    self.SaveImmediate();
    // Raised after the save attempt, so listeners already find the task in Completed().
    OnTaskCompleted.Raise(task);
    // The task just added is counted, so the fifth of five tasks starts the area's completion
    // here. Nothing starts while the task log is closed.
    if (CurrentAreaComplete() && IRestorationTaskLog::Current().IsOpen()) IRestorationTaskLog::Current().BeginAreaCompletion();
}

// The cost is stored beside the identifier so that a refund at the next start needs no task
// lookup. The presence of the task key is what marks a purchase as pending.
void RestorationProgression::RecordPendingPurchase(const Data::RestorationTaskPtr& task) {
    if (!task) return;
    Engine::Prefs::SetString(SAVE_ID_PENDING_TASK, task->m_UniqueIdentifier);
    Engine::Prefs::SetInt(SAVE_ID_PENDING_COST, task->m_Cost);
}

bool RestorationProgression::CanStartPurchase() {
    // There is room for one pending record, and a second purchase would overwrite it. A purchase
    // is refused only when the save file is failing and a record exists; either one alone does not
    // block it.
    return !Engine::Prefs::FileSaveFailing(SAVE_FILE_NAME) || !Engine::Prefs::HasKey(SAVE_ID_PENDING_TASK);
}

void RestorationProgression::ChangeArea(const RestorationAreaPtr& area) {
    m_CurrentArea = area;
    // Listeners run while CurrentArea() is already the new area and Completed() still gives the
    // previous area's list.
    OnAreaChanged.Raise(area);
    m_Completed = std::make_shared<TaskList>();
    SaveImmediate();
    // The open hub got its task log button when it was created, so null is passed and only the
    // scene is rebuilt.
    if (UI::IRestorationSceneHost::Open()) OnHubViewCreated(nullptr);
}

// Moves on without checking that the area's tasks are done, so that decision is the caller's. On
// the last area it does nothing.
void RestorationProgression::CompleteCurrentArea() {
    RestorationAreaPtr next;
    if (!NextArea(next)) return;
    Instance().ChangeArea(next);
}

// The earlier area starts again with no completed tasks, because ChangeArea replaces the list. At
// index 0 nothing changes.
void RestorationProgression::RevertCurrentArea() {
    const int index = CurrentAreaIndex();
    if (index <= 0) return;
    Instance().ChangeArea(RestorationAreaProvider::MainRestorationCollection().Areas()[static_cast<size_t>(index - 1)]);
}

// The handler captures this, so the instance has to outlive the subscription.
void RestorationProgression::Initialise() {
    UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.Add(
        [this](UI::UIViewController::ViewEventHandler<UI::HubView>&, UI::HubView* hub) { OnHubViewCreated(hub); });
}

void RestorationProgression::OnHubViewCreated(UI::HubView* hub) {
    if (!m_CurrentArea) throw std::runtime_error("failed to resolve expeccted RestorationArea reference");
    // The hub's way into the task log goes on every new hub, whatever its scene.
    if (hub) IRestorationTaskLog::Current().AttachHubButton(*hub);
    // A missing scene is only logged, so progress can still be made and saved without one.
    if (!m_CurrentArea->m_RestorationScene) {
        Log::Error("[Restoration] area " + m_CurrentArea->m_AreaName + " has no scene");
        return;
    }
    UI::IRestorationSceneHost* open = UI::IRestorationSceneHost::Open();
    Playback::RestorationScene* scene = m_CurrentArea->m_RestorationScene->Instantiate(open ? &open->HubObject() : nullptr);
    UI::IRestorationSceneHost::Current().HoldRestorationScene(&scene->Owner());
    scene->Prepare(Tasks());
    // Runs after Prepare and in completion order, so where two tasks change the same object the
    // later one has the last word.
    for (auto& task : *m_Completed)
        if (task && task->m_ActionGraph) task->m_ActionGraph->Apply(*scene);
}

std::string RestorationProgression::SavePath() { return Engine::Paths::DataFile(SAVE_FILE_NAME); }

// The result can be dropped because TrySave has already logged the failure and arranged the retry.
void RestorationProgression::Save() { TrySave(); }

// Returns true only once the file has been written. Standard exceptions on the way, including the
// refusal to overwrite a kept file, become a false result and a retry.
bool RestorationProgression::TrySave() {
    const std::string path = SavePath();
    // Read before the attempt: it limits the failure log to the first of a run of failures, and
    // tells a later success that there is a retry to end.
    const bool retrying = Engine::Prefs::FileSaveFailing(SAVE_FILE_NAME);
    try {
        if (m_KeepFile) {
            // The file this run could not read is left for a later start, unless it has gone.
            std::error_code ec;
            // A link is not followed, so one that points nowhere still counts as a file. A failed
            // query does not report not_found either, so in doubt the file is kept.
            if (fs::symlink_status(path, ec).type() != fs::file_type::not_found)
                throw std::runtime_error("the save file there could not be read at the start and is kept as it is");
            m_KeepFile = false;
        }
        Serialization::SaveDataPackage package;
        package.ChapterIdentifier = m_CurrentArea ? std::optional<std::string>(m_CurrentArea->m_Identifier) : std::nullopt;
        package.ChapterIndex = m_CurrentArea ? RestorationAreaProvider::MainRestorationCollection().AreaIndex(m_CurrentArea) : -1;
        // Tasks are stored by identifier and found again by it in LoadNow. Each entry is
        // dereferenced, so a list given to ReplaceCompleted must not contain null.
        for (auto& task : *m_Completed) package.TasksCompleted.push_back(task->m_UniqueIdentifier);
        Engine::Paths::EnsureDataFolder();
        Serialization::BinarySerializer::Serialize(path, package);
    } catch (const std::exception& e) {
        // The progress in memory keeps the change; the preferences store's retry (and its notice) saves it
        // once the file takes it, and the next completion tries again too.
        if (!retrying) {
            const std::string what = e.what();
            // The prefix is added only where the message does not already start with it: "disk
            // full" becomes "failed to serialize object.. Reason: disk full".
            Log::Error(what.rfind("failed to serialize object", 0) == 0 ? what : "failed to serialize object.. Reason: " + what);
        }
        // The callback looks the instance up when it runs instead of holding this.
        Engine::Prefs::RetryFileUntilSaved(SAVE_FILE_NAME, [] { return Instance().TrySave(); });
        return false;
    }
    if (retrying) {
        Log::Info(std::string("[Restoration] ") + SAVE_FILE_NAME + " saved again");
        Engine::Prefs::RetryFileUntilSaved(SAVE_FILE_NAME, {});
    }
    // A purchase whose task is now in the file is over.
    if (Engine::Prefs::HasKey(SAVE_ID_PENDING_TASK)) {
        const std::string pending = Engine::Prefs::GetString(SAVE_ID_PENDING_TASK);
        // If the pending task is not in the list, its completion is still to come and the record
        // has to stay.
        if (std::any_of(m_Completed->begin(), m_Completed->end(),
                        [&](const Data::RestorationTaskPtr& t) { return t->m_UniqueIdentifier == pending; })) {
            Engine::Prefs::Transaction transaction;
            Engine::Prefs::DeleteKey(SAVE_ID_PENDING_TASK);
            Engine::Prefs::DeleteKey(SAVE_ID_PENDING_COST);
        }
    }
    return true;
}

Engine::Coroutine RestorationProgression::Load(const Velmora::Config::ConfigSource* /*configSource*/) {
    LoadNow();
    co_return;
}

// Starts from the first area and an empty list, so a missing or unreadable file simply leaves
// those defaults in place.
void RestorationProgression::LoadNow() {
    const auto& collection = RestorationAreaProvider::MainRestorationCollection();
    m_CurrentArea = collection.First();
    m_Completed = std::make_shared<TaskList>();
    m_KeepFile = false;
    // Drops a retry left from before the load, which would otherwise save on behalf of the earlier
    // state.
    Engine::Prefs::RetryFileUntilSaved(SAVE_FILE_NAME, {});
    const std::string path = SavePath();
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found) {
        std::optional<Serialization::SaveDataPackage> package;
        try {
            package = Serialization::BinarySerializer::Deserialize(path, [](const Serialization::SerializationException& e) {
                Log::Error(std::string("failed to deseriaze restoration data .. reason: ") + e.what());
            });
        } catch (const Serialization::SerializationException&) {
            // Damaged: logged by the handler; the next save keeps the file aside before writing.
        } catch (const fs::filesystem_error& e) {
            // A file that vanished between the check and the read is treated as no save at all.
            if (e.code() != std::errc::no_such_file_or_directory) {
                // There but unreadable: what it holds is unknown, so this run never writes over it.
                m_KeepFile = true;
                Log::Error(std::string("failed to deseriaze restoration data .. reason: ") + e.what() +
                           "; the file is kept as it is and progress is not saved over it in this run");
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("failed to deseriaze restoration data .. reason: ") + e.what());
        }
        if (package) {
            const std::string identifier = package->ChapterIdentifier.value_or("");
            // The stored index serves only this log line. The area is found by identifier, so
            // reordering the areas does not move the player.
            Log::Info("[Restoration] Loaded Area: [" + std::to_string(package->ChapterIndex) + "] " + identifier);
            RestorationAreaPtr area;
            if (collection.TryFetchByIdentifier(identifier, area)) {
                m_CurrentArea = area;
            } else {
                Log::Error("failed to resolve RestorationArea reference with identifier: " + identifier + " .. returning to first area ..");
                m_CurrentArea = collection.First();
                // Its progress may belong to areas this build does not know: kept, never replaced.
                try {
                    const fs::path aside = Serialization::SaveFileIO::KeepAside(path);
                    Log::Warning("[Restoration] kept the save file of an unknown area aside as " + aside.filename().string());
                } catch (const fs::filesystem_error& moveFailure) {
                    m_KeepFile = true;
                    Log::Error(std::string("[Restoration] could not keep the save file of an unknown area aside: ") +
                               moveFailure.code().message() + "; progress is not saved over it in this run");
                }
            }
            // Tasks() reads m_CurrentArea, so the area has to be settled before this loop.
            // Identifiers the area does not know are logged and left out.
            for (const std::string& id : package->TasksCompleted) {
                Data::RestorationTaskPtr task;
                if (!Tasks().TryFetchByIdentifier(id, task)) {
                    Log::Error("failed to resolve task by saved identifier: " + id);
                    continue;
                }
                // A repeated identifier is added once, because completion is judged by count: a,
                // a, b in an area of three tasks must give 2, not 3.
                if (std::find(m_Completed->begin(), m_Completed->end(), task) == m_Completed->end()) m_Completed->push_back(task);
            }
        }
    }
    // Comes last because the refund depends on the completed list. It also runs when there was no
    // save file.
    RefundPendingPurchase();
}

void RestorationProgression::RefundPendingPurchase() {
    if (!Engine::Prefs::HasKey(SAVE_ID_PENDING_TASK)) return;
    const std::string id = Engine::Prefs::GetString(SAVE_ID_PENDING_TASK);
    // A missing or negative cost becomes 0, so a refund can never lower the balance.
    const int cost = std::max(0, Engine::Prefs::GetInt(SAVE_ID_PENDING_COST, 0));
    const bool complete = std::any_of(m_Completed->begin(), m_Completed->end(),
                                      [&](const Data::RestorationTaskPtr& t) { return t->m_UniqueIdentifier == id; });
    // The balance source loads after this one: its saved value is put right here, with the record's end,
    // in one transaction.
    Engine::Prefs::Transaction transaction;
    // With a balance of 40 and a pending cost of 15, an unfinished task leaves 55 and a finished
    // one leaves 40.
    if (!complete && cost > 0) {
        const char* key = Velmora::Data::BalanceData::SAVE_ID_BALANCE_RESTORATION;
        const int balance = Engine::Prefs::GetInt(key, 0);
        Engine::Prefs::SetInt(key, Velmora::Data::SavedValues::ClampedSum(balance, cost));
        Log::Warning("[Restoration] the purchase of " + id + " did not complete: " + std::to_string(cost) + " tokens refunded");
    }
    // The record goes in both cases, so the same purchase is not refunded again at the next start.
    Engine::Prefs::DeleteKey(SAVE_ID_PENDING_TASK);
    Engine::Prefs::DeleteKey(SAVE_ID_PENDING_COST);
}

void RestorationProgression::DeleteAll() {
    Log::Info("[Restoration] clearing restoration ... ");
    std::error_code ec;
    // The error code overload keeps a file that is absent or cannot be removed from throwing, and
    // the reset in memory goes ahead either way.
    fs::remove(SavePath(), ec);
    m_Completed = std::make_shared<TaskList>();
    m_CurrentArea = RestorationAreaProvider::MainRestorationCollection().First();
}

// Clears only the static area; the completed list stays with the instance.
void RestorationProgression::ResetForTests() { m_CurrentArea = nullptr; }

} // namespace Velmora::Restoration
