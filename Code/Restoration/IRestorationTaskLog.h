#pragma once
#include <memory>

namespace Velmora::UI {
class HubView;
}

namespace Velmora::Restoration {

namespace Playback {
class RestorationPlaybackRoutine;
}

// What the restoration's logic asks of the task log screen, which lives above it: whether it is open, to
// step aside while a bought task plays, to finish an area whose last task was bought on it, and to put its
// button on a new hub. The task
// log registers it; with nothing registered no task log is ever open.
class IRestorationTaskLog {
public:
    virtual ~IRestorationTaskLog() = default;
    virtual bool IsOpen() = 0;
    virtual void OverrideViewSpace(Playback::RestorationPlaybackRoutine& routine) = 0;
    // The area's last task was bought while the task log was open.
    virtual void BeginAreaCompletion() = 0;
    // A hub was created: its way into the task log (the task-log button) goes on it.
    virtual void AttachHubButton(UI::HubView& hub) = 0;

    static IRestorationTaskLog& Current();
    static void SetCurrent(std::unique_ptr<IRestorationTaskLog> taskLog);
};

} // namespace Velmora::Restoration
