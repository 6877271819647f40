#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/DataSource.h"
#include "Code/Restoration/RestorationArea.h"
#include "Engine/Core/Event.h"

namespace Velmora::UI {
class HubView;
}

namespace Velmora::Restoration {

namespace Playback {
class RestorationScene;
}

// The player's restoration: the current area and its completed tasks, saved to "Restoration.dat" in the
// data folder whenever a task or an area completes, and the hub's scene of the current area, rebuilt in its
// restored state for every hub.
//
// A purchase withdraws its tokens when it is pressed but completes its task only after the token flight;
// the task log records the purchase as pending (in the preferences store, with the withdrawal) and the
// completion clears it once the save file holds the task. A pending purchase whose task is not complete at
// the next start gets its cost back.
//
// A save file that is there but cannot be read at the start is never written over in that run (progress
// plays on in memory, with the store's "cannot be saved" notice); one that reads as damaged, or names an
// area this build does not know, is kept aside. A save that fails is retried with the store's retries.
class RestorationProgression : public Velmora::Data::DataSource,
                               public Velmora::Data::ISaveable,
                               public Velmora::Data::ILoadable,
                               public Velmora::Data::IInitialisable,
                               public Velmora::Data::IDeletable {
public:
    static constexpr const char* SAVE_FILE_NAME = "Restoration.dat";
    static constexpr const char* SAVE_ID_PENDING_TASK = "VLData_RestorationPendingTask";
    static constexpr const char* SAVE_ID_PENDING_COST = "VLData_RestorationPendingCost";

    using TaskList = Data::RestorationTaskCollection::Tasks;
    using RestorationProgressionAreaEvent = Engine::Event<RestorationAreaPtr>;
    using RestorationProgressionTaskEvent = Engine::Event<Data::RestorationTaskPtr>;
    static RestorationProgressionAreaEvent OnAreaChanged;
    static RestorationProgressionTaskEvent OnTaskCompleted;

    static const RestorationAreaPtr& CurrentArea();
    std::shared_ptr<Playback::RestorationSceneTemplate> Scene() const;
    // The current area's tasks.
    static const Data::RestorationTaskCollection& Tasks();
    // A view of the registered source's list of the moment (a new list leaves earlier views on the old one).
    static std::shared_ptr<const TaskList> Completed();
    static int TasksCompletedCount();
    static int CurrentAreaIndex();
    static bool CurrentAreaComplete();
    static bool TryGetAvailableTasks(TaskList& available);
    static TaskList AvailableTasks();
    static bool NextArea(RestorationAreaPtr& next);
    static bool NextArea(const RestorationAreaPtr& previous, RestorationAreaPtr& next);
    static bool LastAreaCompleted();
    static void MarkTaskComplete(const Data::RestorationTaskPtr& task);
    // Puts `completed` in place of the current area's completed tasks (the debug menu's revert), in the list
    // that live views read. Not saved: the save file keeps the old list until the progression next saves.
    static void ReplaceCompleted(const TaskList& completed);
    static void CompleteCurrentArea();
    static void RevertCurrentArea();
    // The tokens still needed to finish every area.
    static int MaxTokenBalance();

    // Records a purchase whose tokens have been withdrawn and whose task is not complete yet; the caller
    // makes it part of the withdrawal's transaction.
    static void RecordPendingPurchase(const Data::RestorationTaskPtr& task);
    // False while an earlier purchase is pending unsaved (its save failed and is being retried): its
    // record is the one that can give its tokens back.
    static bool CanStartPurchase();
    static std::string SavePath();

    void DeleteAll() override;
    void Save() override;
    Engine::Coroutine Load(const Velmora::Config::ConfigSource* configSource) override;
    void Initialise() override;
    // Builds the current area's scene on the open hub (also on an area change, with no hub argument).
    void OnHubViewCreated(UI::HubView* hub);

    static RestorationProgression& Instance();
    // Forgets the current area (tests).
    static void ResetForTests();

private:
    void LoadNow();
    // Saves the file; on a failure the preferences store retries it (with its notice) until it works.
    bool TrySave();
    void RefundPendingPurchase();
    void ChangeArea(const RestorationAreaPtr& area);

    static RestorationAreaPtr m_CurrentArea;
    std::shared_ptr<TaskList> m_Completed = std::make_shared<TaskList>();
    // The save file was there at the start but could not be read: it is not written over in this run.
    bool m_KeepFile = false;
};

} // namespace Velmora::Restoration
