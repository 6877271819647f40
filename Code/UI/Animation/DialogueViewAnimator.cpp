/*
 * Finds the Animator on its own object while preparing, then plays the entry state through it and
 * reports the entry complete. Preparing must run before the entry, or the handle is empty and the
 * entry completes without any animation.
 */
#include "Code/UI/Animation/DialogueViewAnimator.h"

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI::Animation {

void DialogueViewAnimator::OnPrepareAnimation(DialogueView* /*view*/) {
    if (auto* animator = Owner().GetComponent<Engine::Animator>()) m_DialogueAnimator = animator;
    else
        Engine::Log::Error(Owner().Name() +
                           " was expected to have an Animator component attached, but none was found. Please resolve");
}

void DialogueViewAnimator::OnAnimateEntry() { StartCoroutine(DialogueViewEntryAnimationRoutine()); }

Engine::Coroutine DialogueViewAnimator::DialogueViewEntryAnimationRoutine() {
    // Without its state machine the entry cannot play; the conversation still begins.
    if (auto* animator = m_DialogueAnimator.Get(); animator && animator->Play(ENTRY_STATE))
        co_await WaitForAnimation(animator);
    // Reached at once when there is no animator or Play answers false, otherwise after the wait.
    InvokeEntryAnimationCompletion();
}

} // namespace Velmora::UI::Animation
