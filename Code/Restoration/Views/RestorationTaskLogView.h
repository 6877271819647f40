#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Code/Restoration/Data/RestorationTaskCollection.h"
#include "Code/Restoration/Runtime/RestorationPlaybackRoutine.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class CanvasGroup;
class RectTransform;
}
namespace Velmora::UI::Elements {
class RestorationTokenBalanceLabel;
}

namespace Velmora::UI {

class RestorationAreaProgressRenderer;
class RestorationTaskLogViewAnimator;
class RestorationTaskLogViewTaskEntry;

struct RestorationTaskLogViewModel {
    std::shared_ptr<const Restoration::Data::RestorationTaskCollection> Tasks;
    std::shared_ptr<const Restoration::Data::RestorationTaskCollection::Tasks> Completed;
};

// The screen on which restoration tokens buy tasks: the tasks of the current area that can be bought now,
// each with its cost. A purchase withdraws the cost at once (recorded as pending until its task completes),
// flies one token per token from the balance to the row, then plays the task on the hub while the screen
// steps aside, and refreshes the list when the playback has ended.
class RestorationTaskLogView : public UIViewOf<RestorationTaskLogViewModel> {
public:
    using LogViewModel = RestorationTaskLogViewModel;
    static constexpr const char* SOURCE = "task_log";

    static RestorationTaskLogView* Create();
    static RestorationTaskLogView* Create(std::shared_ptr<const Restoration::Data::RestorationTaskCollection::Tasks> completed,
                                         std::shared_ptr<const Restoration::Data::RestorationTaskCollection> tasks);

    RestorationTaskLogViewTaskEntry* m_EntryTemplate = nullptr;
    Engine::UI::RectTransform* m_EntryLayout = nullptr;
    RestorationAreaProgressRenderer* m_ChapterProgressRenderer = nullptr;
    Elements::RestorationTokenBalanceLabel* m_TokenBalanceLabel = nullptr;
    Engine::UI::RectTransform* m_TokenBalanceParent = nullptr;
    Engine::Handle<Restoration::Playback::RestorationPlaybackRoutine> m_PlaybackRoutine;
    Restoration::Data::RestorationTaskCollection::Tasks m_AvailableTasks;
    std::vector<RestorationTaskLogViewTaskEntry*> m_Entries;
    Engine::Handle<RestorationTaskLogViewAnimator> m_ViewAnimator;
    Engine::Handle<Engine::UI::CanvasGroup> m_ViewCanvasGroup;
    std::function<void()> OnWithdrawAnimationComplete;
    Engine::Handle<RestorationTaskLogViewTaskEntry> m_InvokedTaskEntry;
    bool m_TaskUpdateCompleted = false;

    RestorationAreaProgressRenderer* ProgressRenderer() const { return m_ChapterProgressRenderer; }
    Engine::UI::RectTransform* TokenBalanceParent() const { return m_TokenBalanceParent; }
    const std::vector<RestorationTaskLogViewTaskEntry*>& TaskEntries() const { return m_Entries; }
    bool PlaybackInvoked() const { return m_PlaybackRoutine.Get() != nullptr; }
    bool Interactable() const;
    std::shared_ptr<Engine::IWaitCondition> AwaitTaskUpdate();

    void OnEntryPressed(RestorationTaskLogViewTaskEntry* row, Restoration::Data::RestorationTaskPtr task);
    void UIEvent_OnClosePressed() { Close(); }
    // Stacks the active rows from the top of the list.
    void LayoutEntries();

    static RestorationTaskLogView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnCreate() override;
    void OnPrepareView() override;
    void OnViewLoaded(const LogViewModel& model) override;
    std::vector<Engine::Component*> ViewSpaceOverrideCandidates() override;

private:
    RestorationTaskLogViewTaskEntry* CreateEntry(const Restoration::Data::RestorationTaskPtr& task);
    void OnWithdrawn(Restoration::Data::RestorationTaskPtr task);
    Engine::Coroutine UpdateTasks(Engine::Handle<RestorationTaskLogViewTaskEntry> completed);
};

} // namespace Velmora::UI
