/*
 * Runs the entry of both set-up views and moves them aside for the out-of-lives popup. Each entry
 * is a coroutine that plays the entry state, waits, and then reports completion; each override
 * plays the hide state and replays the entry when the popup closes.
 */
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewAnimator.h"

#include "Code/UI/Views/LevelRetrySetupView.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Code/UI/Views/Lives/LivesEmptyView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI::Animation {
namespace {

// Steps the animator's view aside while `popup` is up, and plays its entry again once the popup has closed.
void StepAsideFor(UIViewAnimator& animator, LivesEmptyView* popup, std::int32_t entryHash) {
    animator.PlayAnimation(VIEW_HIDE_ANIMATION);
    // With no popup there is no closing to wait for, so the view stays hidden.
    if (!popup) return;
    // The view may be gone before the popup closes, so the callback holds a handle and checks it.
    Engine::Handle<UIViewAnimator> self(&animator);
    popup->OnClose().Add([self, entryHash](UIView*) {
        if (UIViewAnimator* a = self.Get()) a->PlayAnimation(entryHash);
    });
}

} // namespace

void LevelSetupViewAnimator::OnPrepareAnimation(LevelSetupView*) {}

void LevelSetupViewAnimator::OnAnimateEntry() { StartCoroutine(EntryRoutine()); }

Engine::Coroutine LevelSetupViewAnimator::EntryRoutine() {
    // The hold applies only if the entry state plays; completion is reported either way.
    if (PlayAnimation(DefaultEntryAnimationHash)) co_await Engine::WaitSeconds(ENTRY_HOLD);
    InvokeEntryAnimationCompletion();
}

void LevelSetupViewAnimator::Override(LivesEmptyView* view) { StepAsideFor(*this, view, DefaultEntryAnimationHash); }

void LevelRetrySetupViewAnimator::OnAnimateEntry() {
    // Without an animator, completion is reported at once and no coroutine starts.
    if (!ViewAnimator()) {
        InvokeEntryAnimationCompletion();
        return;
    }
    StartCoroutine(EntryRoutine());
}

Engine::Coroutine LevelRetrySetupViewAnimator::EntryRoutine() {
    if (PlayAnimation(DefaultEntryAnimationHash)) {
        co_await Engine::WaitSeconds(ENTRY_HOLD);
    } else {
        Engine::Log::Warning(std::string("Trying to play default entry animation ") + DefaultEntryAnimationName + " on go: " +
                             Owner().Name() + " when it doesn't exist");
    }
    InvokeEntryAnimationCompletion();
}

void LevelRetrySetupViewAnimator::Override(LivesEmptyView* view) { StepAsideFor(*this, view, DefaultEntryAnimationHash); }

} // namespace Velmora::UI::Animation
