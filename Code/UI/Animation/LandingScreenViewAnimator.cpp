#include "Code/UI/Animation/LandingScreenViewAnimator.h"

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Code/UI/Views/FadeView.h"

namespace Velmora::UI::Animation {

void LandingScreenViewAnimator::OnAnimateEntry() { StartCoroutine(EntryRoutine()); }

Engine::Coroutine LandingScreenViewAnimator::EntryRoutine() {
    PlayAnimation(DefaultEntryAnimationHash);
    // Without a state machine the wait throws and the entry never completes: the template must carry one.
    auto wait = std::make_shared<WaitForAnimation>(ViewAnimator());
    co_await wait;
    InvokeEntryAnimationCompletion();
}

void LandingScreenViewAnimator::OnAnimateExit() {
    Engine::Handle<LandingScreenViewAnimator> self(this);
    FadeView::FadeInOut(
        [self] {
            if (auto* a = self.Get()) a->InvokeExitAnimationCompletion();
        },
        FadeView::DURATION_FADE_DEFAULT);
}

} // namespace Velmora::UI::Animation
