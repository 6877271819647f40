/*
 * Keeps the registered task log in a function-local static and answers with a do-nothing object
 * until one is set.
 */
#include "Code/Restoration/IRestorationTaskLog.h"

namespace Velmora::Restoration {

namespace {
class NoTaskLog : public IRestorationTaskLog {
public:
    bool IsOpen() override { return false; }
    void OverrideViewSpace(Playback::RestorationPlaybackRoutine&) override {}
    void BeginAreaCompletion() override {}
    void AttachHubButton(UI::HubView&) override {}
};
std::unique_ptr<IRestorationTaskLog>& Registered() {
    static std::unique_ptr<IRestorationTaskLog> taskLog;
    return taskLog;
}
} // namespace

IRestorationTaskLog& IRestorationTaskLog::Current() {
    static NoTaskLog none;
    return Registered() ? *Registered() : none;
}

// Replacing frees the old task log, so fetch Current() anew instead of storing its reference; null
// restores the do-nothing one.
void IRestorationTaskLog::SetCurrent(std::unique_ptr<IRestorationTaskLog> taskLog) { Registered() = std::move(taskLog); }

} // namespace Velmora::Restoration
