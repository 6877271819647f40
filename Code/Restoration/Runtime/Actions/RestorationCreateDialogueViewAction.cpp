/*
 * Opens the named dialogue and stays incomplete until the view calls back; an empty name completes
 * with an error at once.
 */
#include "Code/Restoration/Runtime/Actions/RestorationCreateDialogueViewAction.h"

#include "Code/Restoration/Runtime/IRestorationDialogueView.h"

namespace Velmora::Restoration::Playback {

void RestorationCreateDialogueViewAction::OnInvoked(RestorationScene& /*scene*/) {
    if (m_Dialogue.empty()) {
        CompleteWithError("expected DialogueScript asset reference, but none was found");
        return;
    }
    // The view holds only a weak reference, so a callback that arrives after the action is gone
    // does nothing.
    std::weak_ptr<RestorationSceneAction> self = shared_from_this();
    IRestorationDialogueView::Current().Create(m_Dialogue, [self] {
        if (auto action = self.lock()) action->SetCompleted(true);
    });
}

} // namespace Velmora::Restoration::Playback
