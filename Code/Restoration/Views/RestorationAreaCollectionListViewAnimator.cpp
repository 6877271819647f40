/*
 * Runs the list's entry as a coroutine and reports the entry complete on every path through it: at
 * once without an animator, right after a warning when the entry state can't be played, or after
 * the played animation has ended. Whatever waits for the entry is therefore released in each of
 * these cases.
 */
#include "Code/Restoration/Views/RestorationAreaCollectionListViewAnimator.h"

#include <memory>
#include <string>

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Code/UI/UIViewController.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

void RestorationAreaCollectionListViewAnimator::OnAnimateEntry() {
    if (!ViewAnimator()) {
        InvokeEntryAnimationCompletion();
        return;
    }
    StartCoroutine(EntryRoutine());
}

Engine::Coroutine RestorationAreaCollectionListViewAnimator::EntryRoutine() {
    if (UIViewController::HasViewInStack<RestorationTaskLogView>()) {
        Engine::Animator* animator = ViewAnimator();
        animator->SetEnabled(false);
        if (auto* group = Owner().GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(0);
        Engine::WaitSeconds logSlidesAway{TASK_LOG_DELAY};
        co_await logSlidesAway;
        // Looked up again because the animator may have gone during the wait, so the pointer taken
        // before it is not reused.
        if (Engine::Animator* again = ViewAnimator()) again->SetEnabled(true);
    }
    if (!PlayAnimation(DefaultEntryAnimationHash)) {
        Engine::Log::Warning(std::string("Trying to play default entry animation ") + DefaultEntryAnimationName + " on go: " +
                             Owner().Name() + " when it doesn't exist");
    } else {
        auto wait = std::make_shared<WaitForAnimation>(ViewAnimator());
        co_await wait;
    }
    InvokeEntryAnimationCompletion();
}

} // namespace Velmora::UI
