/*
 * Animates the bar from one task count to another and lets others wait for the end.
 * AnimateProgression turns the counts into shares of the total and starts ProgressionRoutine,
 * which reads the clip's value every frame and moves the fill. When the clip is over, the routine
 * sets the final fill, waits briefly, updates the label and marks itself complete. Initialize must
 * have supplied the renderer, fill and label first.
 */
#include "Code/Restoration/Views/RestorationAreaProgressRendererAnimator.h"

#include <algorithm>

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Code/Restoration/Views/RestorationAreaProgressRenderer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

void RestorationAreaProgressRendererAnimator::OnCreate() {
    m_Animator = Owner().GetComponent<Engine::Animator>();
    // A missing Animator is only logged. ProgressionRoutine then skips the clip and puts the fill
    // straight at its target.
    if (!m_Animator.Get()) Engine::Log::Error("failed to resolve expected Animator component (" + Owner().Name() + ")");
}

void RestorationAreaProgressRendererAnimator::Initialize(RestorationAreaProgressRenderer* renderer, Elements::RoundedProgressFill* fill,
                                                         Engine::UI::Label* label) {
    m_ProgressRenderer = renderer;
    m_ProgressFill = fill;
    m_ProgressLabel = label;
}

void RestorationAreaProgressRendererAnimator::SetLabel(int count) {
    auto* renderer = m_ProgressRenderer.Get();
    if (m_ProgressLabel && renderer) m_ProgressLabel->SetText(std::to_string(count) + "/" + std::to_string(renderer->TaskCount()));
}

// Going from 2 to 3 of 8 tasks, the label first shows "2/8" and the fill runs from 0.25 to 0.375.
// The renderer's own count is not changed here.
void RestorationAreaProgressRendererAnimator::AnimateProgression(int current, int target) {
    auto* renderer = m_ProgressRenderer.Get();
    const int total = renderer ? renderer->TaskCount() : 0;
    SetLabel(current);
    const float from = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0;
    const float to = total > 0 ? static_cast<float>(target) / static_cast<float>(total) : 0;
    StartCoroutine(ProgressionRoutine(target, from, to));
}

Engine::Coroutine RestorationAreaProgressRendererAnimator::ProgressionRoutine(int completed, float from, float to) {
    // A value of 1 left from an earlier run would make the fill jump to its target in the first
    // frame.
    m_FillProgress = 0;
    if (auto* animator = m_Animator.Get(); animator && animator->Play(INCREMENT_STATE, 0)) {
        auto wait = std::make_shared<WaitForAnimation>(animator, 0);
        while (wait->KeepWaiting()) {
            if (m_ProgressFill) m_ProgressFill->SetFillAmount(from + std::clamp(m_FillProgress, 0.0f, 1.0f) * (to - from));
            co_await Engine::NextFrame{};
        }
    }
    // The loop can end just short of the target, or not run at all, so the exact share is set
    // here.
    if (m_ProgressFill) m_ProgressFill->SetFillAmount(to);
    co_await Engine::WaitSeconds(LABEL_DELAY);
    SetLabel(completed);
    SetComplete(true);
}

// False is ignored. The flag is set before the callback runs, so a callback that asks Complete()
// already gets true.
void RestorationAreaProgressRendererAnimator::SetComplete(bool value) {
    if (!value) return;
    *m_Complete = true;
    if (OnProgressionAnimationCompleted) OnProgressionAnimationCompleted();
}

std::shared_ptr<Engine::IWaitCondition> RestorationAreaProgressRendererAnimator::WaitForCompletion() {
    struct Wait : Engine::IWaitCondition {
        std::shared_ptr<bool> complete;
        bool KeepWaiting() override { return !*complete; }
    };
    auto wait = std::make_shared<Wait>();
    // The wait shares the flag and not the component, so it can still be polled after the
    // component is gone. If the flag is already set, the wait ends at its first check.
    wait->complete = m_Complete;
    return wait;
}

void RestorationAreaProgressRendererAnimator::AnimationEvent_OnFillProgressComplete() {
    if (auto* renderer = m_ProgressRenderer.Get()) SetLabel(renderer->TasksCompleted());
}

} // namespace Velmora::UI
