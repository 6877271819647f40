/*
 * Awaits the view's entry state, the title's reveal and the scaling of the entries in turn, then
 * reports completion. A missing title or an empty list skips its step.
 */
#include "Code/UI/Animation/QuickRewardViewAnimator.h"

#include <algorithm>

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

void QuickRewardViewAnimator::OnPrepareAnimation(QuickRewardView* view) { m_TitleRenderer = view->TitleRenderer(); }

void QuickRewardViewAnimator::OnAnimateEntry() { StartCoroutine(EntryRoutine()); }

Engine::Coroutine QuickRewardViewAnimator::EntryRoutine() {
    if (PlayAnimation(DefaultEntryAnimationName) && ViewAnimator()) co_await WaitForAnimation(ViewAnimator());
    if (m_TitleRenderer) {
        m_TitleRenderer->Reveal(0.1f, m_TitleScalingDuration);
        co_await m_TitleRenderer->WaitForReveal();
    }
    QuickRewardView* view = View();
    // Handles are collected before the first wait, as an entry may go away while the routine is
    // suspended; inactive entries are left out and take no share of the time.
    std::vector<Engine::Handle<Engine::UI::RectTransform>> entries;
    if (view)
        for (auto* e : view->Entries())
            if (e->Owner().ActiveInHierarchy()) entries.emplace_back(e);
    if (!entries.empty()) {
        // Five entries share 0.65 s as 0.13 s each; the check for an empty list also avoids a
        // division by zero.
        const float each = m_EntryScalingDuration / static_cast<float>(entries.size());
        for (auto& handle : entries) {
            float elapsed = 0;
            while (elapsed < each) {
                co_await Engine::NextFrame{};
                elapsed += Engine::Time::DeltaTime();
                const float s = m_EntryScalingInterpolation.Evaluate(std::clamp(elapsed / each, 0.0f, 1.0f));
                if (auto* e = handle.Get()) e->GetTransform().SetLocalScale({s, s, s});
            }
            // Full scale is set outright, whatever value the curve ends on.
            if (auto* e = handle.Get()) e->GetTransform().SetLocalScale({1, 1, 1});
        }
    }
    InvokeEntryAnimationCompletion();
}

} // namespace Velmora::UI
