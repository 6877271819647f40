#pragma once
#include "Code/Restoration/IRestorationTaskLog.h"

namespace Velmora::UI {

// The task log's side of the restoration's logic: whether it is open, stepping aside for a bought task,
// the area completion payout when an area's last task was bought on it, and its button on every hub.
class RestorationTaskLogLink : public Restoration::IRestorationTaskLog {
public:
    bool IsOpen() override;
    void OverrideViewSpace(Restoration::Playback::RestorationPlaybackRoutine& routine) override;
    void BeginAreaCompletion() override;
    void AttachHubButton(HubView& hub) override;
};

} // namespace Velmora::UI
