#pragma once
#include "Code/Restoration/IRestorationTaskLog.h"

namespace Velmora::UI {

// The task log's side of the restoration's logic, with the simplest area completion the game can live
// with until the area completion screens exist: when the last task of an area is bought, the area's
// rewards are paid and the task log closes once its list has updated; the hub's button then moves on to
// the next area. (See docs/design-debt.md.)
class RestorationAreaCompletionStandIn : public Restoration::IRestorationTaskLog {
public:
    bool IsOpen() override;
    void OverrideViewSpace(Restoration::Playback::RestorationPlaybackRoutine& routine) override;
    void BeginAreaCompletion() override;
    void AttachHubButton(HubView& hub) override;

    // The hub button's way on once an area is complete: the next area becomes current.
    static void UnlockNextArea();
};

} // namespace Velmora::UI
