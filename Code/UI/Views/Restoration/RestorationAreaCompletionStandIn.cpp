/*
 * Connects the restoration logic to the task log and hub views: it tells whether the log is open,
 * hands view space to a playback routine, and finishes an area. Finishing takes two separate
 * steps: rewards are paid and the log is set to close first, and the next area becomes current in
 * a later call.
 */
#include "Code/UI/Views/Restoration/RestorationAreaCompletionStandIn.h"

#include <vector>

#include "Code/Restoration/RestorationProgression.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/Restoration/HubViewRestorationTaskLogButton.h"
#include "Code/UI/Views/Restoration/RestorationTaskLogView.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

namespace {
// Takes a handle, not a pointer, because the view may be destroyed during the wait.
Engine::Coroutine CloseAfterUpdate(Engine::Handle<RestorationTaskLogView> view) {
    // The purchase's routine is alive until its list update starts; wait for the update, then close.
    co_await Engine::WaitUntil([view] {
        auto* v = view.Get();
        // A view that is gone also ends the wait, which would otherwise never finish.
        return !v || v->m_TaskUpdateCompleted;
    });
    if (auto* v = view.Get()) v->Close();
}
} // namespace

bool RestorationAreaCompletionStandIn::IsOpen() { return UIViewController::HasViewInStack<RestorationTaskLogView>(); }

void RestorationAreaCompletionStandIn::OverrideViewSpace(Restoration::Playback::RestorationPlaybackRoutine& routine) {
    RestorationTaskLogView* log = nullptr;
    if (UIViewController::HasViewInStack<RestorationTaskLogView>(log) && log) log->AttemptViewSpaceOverride(&routine);
    // The scene is the show: the hub's own elements step aside too, until the task log has closed.
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride(&routine);
}

void RestorationAreaCompletionStandIn::BeginAreaCompletion() {
    const auto& area = Restoration::RestorationProgression::CurrentArea();
    // An area without rewards skips the payout, but the log below is still closed.
    if (area && area->m_Rewards) {
        std::vector<Data::Rewards::RewardableItemCollection::Item> paid;
        area->m_Rewards->PayoutAll("restoration", paid);
        Engine::Log::Info("[Restoration] " + area->m_AreaName + " complete: " + std::to_string(paid.size()) + " rewards paid");
    }
    RestorationTaskLogView* log = nullptr;
    // The waiting runs as a coroutine of the log itself, so this call returns before the log has
    // closed.
    if (UIViewController::HasViewInStack<RestorationTaskLogView>(log) && log)
        log->StartCoroutine(CloseAfterUpdate(Engine::Handle<RestorationTaskLogView>(log)));
}

void RestorationAreaCompletionStandIn::AttachHubButton(HubView& hub) { HubViewRestorationTaskLogButton::Build(hub.Owner()); }

// Pays nothing; the rewards belong to BeginAreaCompletion.
void RestorationAreaCompletionStandIn::UnlockNextArea() { Restoration::RestorationProgression::CompleteCurrentArea(); }

} // namespace Velmora::UI
