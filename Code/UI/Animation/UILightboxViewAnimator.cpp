/*
 * Reports the entry complete at once and spreads only the exit over several frames, reporting its
 * completion after the fade or, without a canvas group, immediately.
 */
#include "Code/UI/Animation/UILightboxViewAnimator.h"

#include <algorithm>

#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI::Animation {

void UILightboxViewAnimator::OnAnimateEntry() {
    InvokeEntryAnimationCompletion();
    if (Owner().GetComponent<Engine::UI::CanvasGroup>()) StartCoroutine(ForceEnableCanvasGroupRoutine());
}

Engine::Coroutine UILightboxViewAnimator::ForceEnableCanvasGroupRoutine() {
    // Writing at the end of the frame lets this override a value set earlier in the same frame.
    co_await Engine::EndOfFrame{};
    if (auto* group = Owner().GetComponent<Engine::UI::CanvasGroup>()) group->interactable = true;
}

void UILightboxViewAnimator::OnAnimateExit() {
    if (!Owner().GetComponent<Engine::UI::CanvasGroup>()) {
        InvokeExitAnimationCompletion();
        return;
    }
    StartCoroutine(ExitAnimationRoutine());
}

Engine::Coroutine UILightboxViewAnimator::ExitAnimationRoutine() {
    float elapsed = 0;
    const float duration = UILightboxView::EXIT_DURATION;
    while (elapsed < duration) {
        // The group is looked up again after every wait, as it may have gone in between; 0.06 s
        // into a 0.15 s fade, alpha is 0.6.
        if (auto* group = Owner().GetComponent<Engine::UI::CanvasGroup>())
            group->SetAlpha(std::clamp(1.0f - elapsed / duration, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop ends without drawing its last step, so full transparency is set here.
    if (auto* group = Owner().GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(0);
    InvokeExitAnimationCompletion();
}

} // namespace Velmora::UI::Animation
