/*
 * Starts the default entry state and reports completion after a fixed 0.3 seconds, not at the
 * state's end, or at once when the state cannot be played.
 */
#include "Code/UI/Animation/DoubleProductPromoPopupViewAnimator.h"

namespace Velmora::UI {

void DoubleProductPromoPopupViewAnimator::OnAnimateEntry() {
    if (!PlayAnimation(DefaultEntryAnimationName)) {
        InvokeEntryAnimationCompletion();
        return;
    }
    StartCoroutine(EntryRoutine());
}

Engine::Coroutine DoubleProductPromoPopupViewAnimator::EntryRoutine() {
    co_await Engine::WaitSeconds(0.3f);
    InvokeEntryAnimationCompletion();
}

} // namespace Velmora::UI
