/*
 * Shows or hides one star and plays its short pop, in which the scale falls in a straight line
 * from 1.65 times to normal.
 */
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewStarRenderer.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI::Elements {

void LevelCompleteViewStarRenderer::SetRevealed(bool revealed) {
    m_Revealed = revealed;
    if (m_StarRenderer) m_StarRenderer->SetColor(revealed ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 0});
    if (m_ParticleLayout) m_ParticleLayout->Owner().SetActive(revealed);
}

// The scale found at the start is taken as the resting one, so start this while the star is at
// rest. Halfway, at 0.05 s, the factor is 1.325. Without a star transform the star is still
// revealed, just without the pop.
Engine::Coroutine LevelCompleteViewStarRenderer::RevealRoutine() {
    SetRevealed(true);
    if (!m_StarTransform) co_return;
    Engine::Transform& t = m_StarTransform->GetTransform();
    const Engine::Vector3 scale = t.LocalScale();
    for (float elapsed = 0; elapsed < REVEAL_DURATION;) {
        const float k = 1 + (REVEAL_SCALE - 1) * (1 - std::clamp(elapsed / REVEAL_DURATION, 0.0f, 1.0f));
        if (m_StarTransform) t.SetLocalScale(scale * k);
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    if (m_StarTransform) t.SetLocalScale(scale);
}

} // namespace Velmora::UI::Elements
