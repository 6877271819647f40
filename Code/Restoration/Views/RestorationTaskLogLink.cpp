/*
 * Connects the restoration logic to the view stack, so that the logic can ask about the task log,
 * clear the screen for a playback and start the area payout without holding a view itself.
 */
#include "Code/Restoration/Views/RestorationTaskLogLink.h"

#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Restoration/Views/HubViewRestorationAreaListView.h"
#include "Code/Restoration/Views/HubViewRestorationTaskLogButton.h"
#include "Code/Restoration/Views/RestorationAreaCompletionPayoutRoutine.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

bool RestorationTaskLogLink::IsOpen() { return UIViewController::HasViewInStack<RestorationTaskLogView>(); }

void RestorationTaskLogLink::OverrideViewSpace(Restoration::Playback::RestorationPlaybackRoutine& routine) {
    RestorationTaskLogView* log = nullptr;
    // A log that isn't on the stack is skipped, and the hub is still asked below.
    if (UIViewController::HasViewInStack<RestorationTaskLogView>(log) && log) log->AttemptViewSpaceOverride(&routine);
    // The scene is the show: the hub's own elements step aside too, until the task log has closed.
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride(&routine);
}

// Begin may throw. The routine's object already exists by then, so it is destroyed here instead of
// being left in the scene, and the caller sees no std::exception from Begin.
void RestorationTaskLogLink::BeginAreaCompletion() {
    auto* routine = RestorationAreaCompletionPayoutRoutine::Create();
    try {
        routine->Begin();
    } catch (const std::exception&) {
        Engine::Log::Error("[Restoration] can't finish the area without an open task log");
        Engine::SceneObject::Destroy(&routine->Owner());
    }
}

void RestorationTaskLogLink::AttachHubButton(HubView& hub) {
    HubViewRestorationTaskLogButton::Build(hub.Owner());
    HubViewRestorationAreaListView::Build(hub.Owner());
}

} // namespace Velmora::UI
