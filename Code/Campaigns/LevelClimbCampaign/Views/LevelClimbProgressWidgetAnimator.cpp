/*
 * Drives the timed motion of the climb widget with coroutines. Initialise binds the widget and
 * fills the table of shrubs and chest levels; Progression needs both, for it picks the shrub from
 * that table and reads the level and fill from the widget. Progression then starts Fill beside the
 * shrub's bounce and burn, and reports back when the longer of the two is over. The shine is a
 * separate loop, held by a running flag and a generation count. The widget is fetched from its
 * handle again after a wait, as it may be gone by then.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidgetAnimator.h"

#include <algorithm>

#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidget.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

void LevelClimbProgressWidgetAnimator::Initialise(LevelClimbProgressWidget& widget, int progression) {
    m_Widget = &widget;
    const auto& payouts = widget.Payouts();
    // DecorationFor takes the first match, so the payouts have to come in rising order of level.
    m_ShrubRevealLookup = {{m_ShrubBot, payouts[0].Level}, {m_ShrubMid, payouts[1].Level}, {m_ShrubTop, payouts[2].Level}};
    for (auto& [shrub, level] : m_ShrubRevealLookup)
        if (auto* part = shrub.Get()) part->Owner().SetActive(progression < level);
}

std::pair<LevelClimbProgressWidgetRevealablePart*, bool> LevelClimbProgressWidgetAnimator::DecorationFor(int level) const {
    if (m_ShrubRevealLookup.empty()) return {nullptr, false};
    // With chests at 5, 10 and 20, level 7 gives the shrub at 10 and false, level 10 the same
    // shrub and true, and level 25 falls through to the shrub at 20 with false.
    for (const auto& [shrub, at] : m_ShrubRevealLookup)
        if (at >= level) return {shrub.Get(), at == level};
    const auto& last = m_ShrubRevealLookup.back();
    return {last.first.Get(), last.second == level};
}

Engine::Coroutine LevelClimbProgressWidgetAnimator::Progression(std::function<void()> onComplete) {
    m_ProgressionAnimationComplete = false;
    LevelClimbProgressWidget* widget = m_Widget.Get();
    const int next = widget ? widget->Model().Level + 1 : 0;
    auto [decoration, reveal] = DecorationFor(next);
    Engine::Handle<LevelClimbProgressWidgetRevealablePart> part(decoration);
    // A shrub that is already hidden is neither bounced nor burnt.
    if (part && part->Owner().ActiveInHierarchy()) part->Bounce();
    else reveal = false;
    co_await Engine::WaitSeconds{0.2f};
    if ((widget = m_Widget.Get())) {
        // The floor of 1 keeps the division defined; on a stretch of 5 levels the bar moves on by
        // 0.2.
        const int length = std::max(1, widget->SegmentLength());
        // Not awaited, so the bar fills while the shrub burns.
        StartCoroutine(Fill(widget->NormalisedProgress() + 1.0f / static_cast<float>(length), m_FillDuration, 0));
    }
    const double started = Engine::Time::TimeSinceStart();
    if (reveal && part) {
        part->Reveal();
        co_await Engine::WaitWhile([part] { return part && part->Revealing(); });
    }
    const float passed = static_cast<float>(Engine::Time::TimeSinceStart() - started);
    // A burn of 0.7 s outlasts the 0.45 s fill and adds just the 0.1 s pause; without a burn the
    // wait is about 0.55 s.
    if (passed < m_FillDuration) co_await Engine::WaitSeconds{m_FillDuration - passed + 0.1f};
    else co_await Engine::WaitSeconds{0.1f};
    // The callback runs before the flag is set, so code called from it still sees the animation as
    // unfinished.
    if (onComplete) onComplete();
    m_ProgressionAnimationComplete = true;
}

Engine::Coroutine LevelClimbProgressWidgetAnimator::Fill(float target, float duration, float delay, std::function<void()> onComplete) {
    if (delay > 0) co_await Engine::WaitSeconds{delay};
    LevelClimbProgressWidget* widget = m_Widget.Get();
    const float origin = widget ? widget->NormalisedProgress() : 0;
    for (float t = 0; t < duration; t += Engine::Time::DeltaTime()) {
        if (!(widget = m_Widget.Get())) co_return;
        const float k = std::clamp(m_FillInterpolation.Evaluate(t / duration), 0.0f, 1.0f);
        widget->SetNormalisedProgress(origin + (target - origin) * k);
        co_await Engine::NextFrame{};
    }
    // The loop stops short of the end of the curve, so the exact target is set here; a duration of
    // 0 skips the loop and lands here at once.
    if ((widget = m_Widget.Get())) widget->SetNormalisedProgress(target);
    if (onComplete) onComplete();
}

void LevelClimbProgressWidgetAnimator::BeginProgressFillShine() {
    if (!m_ProgressMeterShine) return;
    StopProgressFillShine();
    m_ShineRunning = true;
    m_ProgressMeterShine->Owner().SetActive(true);
    StartCoroutine(Shine());
}

void LevelClimbProgressWidgetAnimator::StopProgressFillShine() {
    if (!m_ShineRunning) return;
    m_ShineRunning = false;
    // A Shine still waiting out its delay sees the new number and ends, even if another sweep has
    // been started meanwhile.
    ++m_ShineGeneration;
    SetShineFactor(0);
    if (m_ProgressMeterShine) m_ProgressMeterShine->Owner().SetActive(false);
}

void LevelClimbProgressWidgetAnimator::SetShineFactor(float factor) {
    m_ShineFactor = factor;
    auto* shine = m_ProgressMeterShine.Get();
    if (!shine) return;
    // The band travels from just left of the bar's start to just past the filled end.
    const float band = shine->SizeDelta().x;
    const auto* fill = shine->ParentRect();
    const float width = fill ? fill->Size().x : 0;
    // With a band of 40 and a fill of 200, factor 0 puts it at -40 and factor 1 at 240.
    shine->SetAnchoredPosition({-band + (width + 2 * band) * factor, 0});
}

Engine::Coroutine LevelClimbProgressWidgetAnimator::Shine() {
    const int generation = m_ShineGeneration;
    co_await Engine::WaitSeconds{m_FillShineStartDelay};
    while (m_ShineRunning && generation == m_ShineGeneration) {
        for (float t = 0; t < m_FillShineDuration; t += Engine::Time::DeltaTime()) {
            if (!m_ShineRunning || generation != m_ShineGeneration) co_return;
            SetShineFactor(t / m_FillShineDuration);
            co_await Engine::NextFrame{};
        }
        SetShineFactor(1);
        co_await Engine::WaitSeconds{m_FillShineRepeatDelay};
    }
}

} // namespace Velmora::UI
