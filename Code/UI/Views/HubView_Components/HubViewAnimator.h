#pragma once
#include "Code/UI/UIViewAnimator.h"

namespace Velmora::UI {

class HubView;

// The hub's view animator: the hub has no entry or exit animation of its own, so both complete at once.
// The view manager makes a view interactable when its entry completes; the hub opts out of that: right
// after reporting its entry, the animator hands input back to the hub's own gate, which opens only when
// the settlement has ended. The screens that ask the hub to make room are answered here as they land.
class HubViewAnimator : public UIViewAnimatorOf<HubView> {
protected:
    void OnAnimateEntry() override;
    void OnAnimateExit() override;
};

} // namespace Velmora::UI
