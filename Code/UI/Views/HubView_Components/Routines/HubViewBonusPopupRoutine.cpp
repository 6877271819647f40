/*
 * Opens the bonus popup and ties the end of this settlement step to its close event.
 */
#include "Code/UI/Views/HubView_Components/Routines/HubViewBonusPopupRoutine.h"

#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/BonusIntroPopup.h"

namespace Velmora::UI {

void HubViewBonusPopupRoutine::Begin() {
    BonusIntroPopup* popup = UIViewController::CreateView<BonusIntroPopup>();
    // The popup may outlive this routine, so its callback holds a handle and does nothing once the
    // routine is gone.
    Engine::Handle<HubViewBonusPopupRoutine> self(this);
    popup->OnClose().Assign([self](UIView*) {
        if (auto* routine = self.Get()) routine->SetCompleted(true);
    });
}

} // namespace Velmora::UI
