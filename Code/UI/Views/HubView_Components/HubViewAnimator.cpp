#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"

#include "Code/UI/Views/HubView.h"

namespace Velmora::UI {

void HubViewAnimator::OnAnimateEntry() {
    InvokeEntryAnimationCompletion();
    if (HubView* hub = View()) hub->ApplyInputGate();
}

void HubViewAnimator::OnAnimateExit() { InvokeExitAnimationCompletion(); }

} // namespace Velmora::UI
