/*
 * Runs the daily login entry as one chain of awaited coroutines: the view's own state, the current
 * streak entry, the global bar, then the claim button. The two streak steps return early when what
 * they need is missing, so the chain goes on to its completion call. Preparing locks the claim
 * button, and the end of the chain unlocks it.
 */
#include "Code/UI/Animation/DailyLoginBonusViewAnimator.h"

#include <algorithm>

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

void DailyLoginBonusViewAnimator::OnPrepareAnimation(DailyLoginBonusView* view) {
    m_DailyBonusView = view;
    // The bar advances by a thirtieth, about 0.033, so one that stands at 0.2 ends near 0.233.
    m_GlobalProgressionIncrement = 1.0f / 30.0f;
    if (!m_ClaimButton) return;
    if (auto* animator = m_ClaimButton->Owner().GetComponent<Engine::Animator>()) {
        // The button is hidden only when it has an animator to reveal it; without one it stays
        // visible, but locked until the chain ends.
        m_ClaimButtonAnimator = animator;
        m_ClaimButton->Owner().SetActive(false);
    } else {
        Engine::Log::Error("failed to resolved expected Animator component on 'm_ClaimButton' instance");
    }
    m_ClaimButton->SetInteractable(false);
}

void DailyLoginBonusViewAnimator::OnAnimateEntry() { StartCoroutine(StreakProgressionRoutine()); }

Engine::Coroutine DailyLoginBonusViewAnimator::StreakProgressionRoutine() {
    if (PlayAnimation(DefaultEntryAnimationName) && ViewAnimator()) co_await WaitForAnimation(ViewAnimator());
    co_await LocalStreakProgressionRoutine();
    co_await GlobalStreakProgressionRoutine();
    if (m_ClaimButton) {
        m_ClaimButton->Owner().SetActive(true);
        if (auto* animator = m_ClaimButtonAnimator.Get(); animator && animator->Play(REVEAL_STATE))
            co_await WaitForAnimation(animator);
        if (m_ClaimButton) m_ClaimButton->SetInteractable(true);
    }
    InvokeEntryAnimationCompletion();
}

Engine::Coroutine DailyLoginBonusViewAnimator::LocalStreakProgressionRoutine() {
    DailyLoginBonusView* view = View();
    if (!view) co_return;
    // The streak counts from 1, so a streak of 3 picks index 2; a streak of 0 or one past the list
    // leaves before the delay.
    const int k = view->ViewModel().LocalStreak - 1;
    if (k < 0 || k >= static_cast<int>(view->LocalDailyStreakRenderers().size())) co_return;
    co_await Engine::WaitSeconds(0.35f);
    DailyLoginBonusViewLocalPayoutRenderer* entry = view->LocalDailyStreakRenderers()[static_cast<std::size_t>(k)];
    if (!entry) co_return;
    // Its own sorting, so it draws above its neighbours while it grows.
    auto* canvas = entry->Owner().GetComponent<Engine::UI::Canvas>();
    if (!canvas) canvas = entry->Owner().AddComponent<Engine::UI::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI_1");
    canvas->SetSortingOrder(0);
    if (auto* animator = entry->Animator(); animator && animator->Play(DailyLoginBonusViewLocalPayoutRenderer::REVEAL_STATE))
        co_await WaitForAnimation(animator);
}

Engine::Coroutine DailyLoginBonusViewAnimator::GlobalStreakProgressionRoutine() {
    DailyLoginBonusView* view = View();
    DailyLoginBonusViewGlobalStreakProgressRenderer* bar = view ? view->GlobalStreakProgressRenderer() : nullptr;
    if (!bar) co_return;
    Engine::Handle<DailyLoginBonusViewGlobalStreakProgressRenderer> handle(bar);
    const float start = bar->Progress();
    constexpr float DURATION = 1.0f;
    float elapsed = 0;
    while (elapsed < DURATION) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        // Working from the fixed start rather than adding to the current value, with the clamp,
        // lands exactly one increment further even when the last frame overshoots the second.
        if (auto* b = handle.Get()) b->SetProgress(start + std::clamp(elapsed / DURATION, 0.0f, 1.0f) * m_GlobalProgressionIncrement);
    }
}

} // namespace Velmora::UI
