/*
 * Holds one star marker's revealed state and its matching sprite. SetRevealed switches both
 * silently, which suits resets, while Reveal adds a sound and a scale animation and does nothing
 * if the star is already revealed.
 */
#include "Code/UI/Views/GameView_Components/GameViewScoreRendererStar.h"

#include <stdexcept>

#include "Code/Audio/SFXCue.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI::Elements {

// Looked up on first need and then kept; while no image is found, each call tries again.
Engine::UI::Image* GameViewScoreRendererStar::StarRenderer() {
    if (!m_StarRenderer) m_StarRenderer.Reset(Owner().GetComponent<Engine::UI::Image>());
    return m_StarRenderer.Get();
}

void GameViewScoreRendererStar::SetRevealed(bool revealed) {
    m_Revealed = revealed;
    if (Engine::UI::Image* image = StarRenderer()) image->SetSprite(revealed ? m_SpriteRevealed : m_SpriteDefault);
}

void GameViewScoreRendererStar::Reveal() {
    if (m_Revealed) return;
    SetRevealed(true);
    if (m_SFXCueReveal) {
        // A cue that throws costs only the sound: the error is logged and the animation below
        // still starts.
        try {
            m_SFXCueReveal->Invoke();
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("[GameViewScoreRendererStar] reveal cue not played: ") + e.what());
        }
    }
    // Skipped on an inactive object, which still has its new sprite by now.
    if (Owner().ActiveInHierarchy()) StartCoroutine(RevealRoutine());
}

Engine::Coroutine GameViewScoreRendererStar::RevealRoutine() {
    co_await WaitForDurationWithCallback(REVEAL_DURATION, [this](float elapsed, float duration) {
        const float c = m_ScaleCurve.Evaluate(duration > 0 ? elapsed / duration : 1.0f);
        GetTransform().SetLocalScale({c, c, 1});
    });
}

void GameViewScoreRendererStar::DEBUG_ApplyDefaultScaleCurve() {
    // Grows from 1 to 1.25 at half time and returns to 1, so the star ends at its normal size.
    m_ScaleCurve = Engine::AnimationCurve({{0, 1}, {0.5f, 1.25f}, {1, 1}});
}

} // namespace Velmora::UI::Elements
