/*
 * Turns score progress into a fill amount and three star markers. Initialize subscribes to the
 * counter, scales the star thresholds by the third and lays out the markers. Each reported
 * progress then makes OnStarProgress animate from the fill's present value to the new one, and
 * RevealPassed reveals the markers reached on the way. OnStarParticleRecieved runs a separate
 * scale pulse that leaves the progress untouched.
 */
#include "Code/UI/Views/GameView_Components/GameViewScoreRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Code/Game/Counters/ScoreCounter.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/UI/Views/GameView_Components/GameViewScoreRendererStar.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Velmora::UI {

void GameViewScoreRenderer::Initialize(Game::ScoreCounter* counter) {
    m_ScoreCounter.Reset(counter);
    if (counter && !m_Subscribed) {
        m_Subscribed = true;
        counter->OnStarProgress.AddKeyed(this, [this](float progress) { OnStarProgress(progress); });
    }
    // The counter keeps three readable thresholds (it falls back to 500/2000/5000 for any it cannot read),
    // so the third is above 0; the same fallback stands here for a counter that is missing.
    std::vector<int> thresholds = counter ? counter->StarThresholds() : Game::ScoreCounter::FALLBACK_THRESHOLDS;
    // Guards the indexing and the division below: fewer than three thresholds, or a third that is
    // not positive, brings in the fallback.
    if (thresholds.size() < 3 || thresholds[2] <= 0) thresholds = Game::ScoreCounter::FALLBACK_THRESHOLDS;
    // Thresholds of 500, 2000 and 5000 become 0.1, 0.4 and 1.
    for (int i = 0; i < 3; ++i)
        m_StarThresholdsNormalized[static_cast<std::size_t>(i)] =
            static_cast<float>(thresholds[static_cast<std::size_t>(i)]) / static_cast<float>(thresholds[2]);
    // Must follow the normalising above, since the layout reads those values to place the markers.
    OnLayout();
    OnStarProgress(0);
}

std::array<Engine::UI::RectTransform*, 3> GameViewScoreRenderer::StarTransforms() const {
    return {m_TransformStar0.Get(), m_TransformStar1.Get(), m_TransformStar2.Get()};
}

void GameViewScoreRenderer::OnLayout() {
    Engine::UI::RectTransform* layout = m_LayoutTransform.Get();
    const auto transforms = StarTransforms();
    for (std::size_t i = 0; i < 3; ++i) {
        Engine::UI::RectTransform* star = transforms[i];
        if (!star) continue;
        float length = 0;
        if (layout) length = m_IsVertical ? layout->Size().y : layout->Size().x;
        if (i == 2) length -= m_LastStarPosOffset;
        // Maps 0..1 onto -h..h around the centre. With a length of 400, a threshold of 0.4 lands
        // at 400 * 0.4 - 200 = -40. The last star's length is shortened by the default offset of
        // 50 to 350, so its threshold of 1 lands at 175 instead of 200.
        const float h = length / 2;
        const float n = std::clamp(m_StarThresholdsNormalized[i], 0.0f, 1.0f);
        Engine::Vector2 p = star->AnchoredPosition();
        (m_IsVertical ? p.y : p.x) = h * 2 * n - h;
        star->SetAnchoredPosition(p);
        StarRenderers[i].Reset(star->Owner().GetComponent<Elements::GameViewScoreRendererStar>());
        // Layout leaves each marker it finds unrevealed, so calling it mid-level clears the stars
        // until RevealPassed runs again.
        if (auto* marker = StarRenderers[i].Get()) marker->SetRevealed(false);
    }
}

// Only the fill is clamped. m_Progress keeps the raw value, which may pass 1, and later
// comparisons and animations start from it.
void GameViewScoreRenderer::SetProgress(float progress) {
    m_Progress = progress;
    if (auto* fill = m_ProgressFill.Get()) fill->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

// Reads m_Progress, so SetProgress must come first. It can run at every animation step because
// Reveal ignores a marker that is already revealed.
void GameViewScoreRenderer::RevealPassed() {
    for (std::size_t i = 0; i < 3; ++i)
        if (m_StarThresholdsNormalized[i] <= m_Progress)
            if (auto* marker = StarRenderers[i].Get()) marker->Reveal();
}

void GameViewScoreRenderer::OnStarProgress(float target) {
    // Stopped first so two routines never write the fill at once. The new run starts from wherever
    // the fill stands, so it does not jump.
    m_ProgressAnimationRoutine.Stop();
    const float source = m_Progress;
    if (source >= 1 && target > source) return; // a full bar does not move further
    // The bigger the rise, the shorter the run: 0.2 to 0.5 takes 0.7 * 0.35 = 0.245 s. A fall
    // takes longer than DURATION_MAX: 0.5 to 0.2 takes 1.3 * 0.35 = 0.455 s.
    const float duration = (source - target + 1) * DURATION_MAX;
    // A rise of the whole bar (or more) at once has no time to animate in: the fill takes the value now.
    if (duration <= 0 || !Owner().ActiveInHierarchy()) {
        SetProgress(target);
        RevealPassed();
        // After a fall, markers the fill no longer reaches go back to unrevealed, which also lets
        // Reveal play its effects when the score climbs again.
        if (target < source)
            for (std::size_t i = 0; i < 3; ++i)
                if (auto* marker = StarRenderers[i].Get(); marker && marker->Revealed() && m_StarThresholdsNormalized[i] >= m_Progress)
                    marker->SetRevealed(false);
        return;
    }
    m_ProgressAnimationRoutine = StartCoroutine(ProgressAnimationRoutine(source, target));
}

Engine::Coroutine GameViewScoreRenderer::ProgressAnimationRoutine(float source, float target) {
    co_await WaitForDurationWithCallback((source - target + 1) * DURATION_MAX, [this, source, target](float elapsed, float duration) {
        const float t = duration > 0 ? elapsed / duration : 1.0f;
        // The curve's output is clamped so that an overshooting curve cannot push the fill past
        // either end of the run.
        SetProgress(source + (target - source) * std::clamp(m_ProgressAnimationCurve.Evaluate(t), 0.0f, 1.0f));
        RevealPassed();
    });
    // Done once the fall has ended, so the stars stay lit while the fill is still moving down.
    if (target < source)
        for (std::size_t i = 0; i < 3; ++i)
            if (auto* marker = StarRenderers[i].Get(); marker && marker->Revealed() && m_StarThresholdsNormalized[i] >= m_Progress)
                marker->SetRevealed(false);
    m_ProgressAnimationRoutine = {};
}

void GameViewScoreRenderer::OnStarParticleRecieved() {
    // A pulse cut off midway leaves the bar enlarged, and PulseRoutine would take that as its
    // resting scale; going back to 1 first stops the size from creeping up.
    GetTransform().SetLocalScale({1, 1, 1});
    m_PulseRoutine.Stop();
    if (Owner().ActiveInHierarchy()) m_PulseRoutine = StartCoroutine(PulseRoutine());
}

Engine::Coroutine GameViewScoreRenderer::PulseRoutine() {
    const Engine::Vector3 initial = GetTransform().LocalScale();
    // From a scale of 1 the peak is 1.1 in x and z but 1.05 in y, which grows by half as much.
    const Engine::Vector3 peak{PULSE_SCALE, initial.y + (PULSE_SCALE - 1) * 0.5f, PULSE_SCALE};
    co_await WaitForDurationWithCallback(PULSE_DURATION, [this, initial, peak](float elapsed, float duration) {
        // Half a sine wave: 0 at the start, 1 at the middle (0.05 s) and back to 0 at the end.
        const float f = std::clamp(std::sin(elapsed / duration * std::numbers::pi_v<float>), 0.0f, 1.0f);
        GetTransform().SetLocalScale(initial + (peak - initial) * f);
    });
    GetTransform().SetLocalScale(initial);
}

void GameViewScoreRenderer::OnDisable() {
    if (auto* counter = m_ScoreCounter.Get(); counter && m_Subscribed) counter->OnStarProgress.RemoveAll(this);
}

} // namespace Velmora::UI
