#pragma once
#include "Code/UI/UIViewAnimator.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::UI {

// The area list's entry: over an open task log it stays unseen while the log's parts slide away
// (TASK_LOG_DELAY), then plays the dialogs' "View Entry"; elsewhere it plays that entry at once.
class RestorationAreaCollectionListViewAnimator : public UIViewAnimator {
public:
    static constexpr float TASK_LOG_DELAY = 0.35f;

protected:
    void OnAnimateEntry() override;

private:
    Engine::Coroutine EntryRoutine();
};

} // namespace Velmora::UI
