#pragma once
#include <array>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Game {
class ScoreCounter;
}

namespace Velmora::UI {

namespace Elements {
class GameViewScoreRendererStar;
}

// The game screen's score bar: a fill that runs to full at the third star threshold, with the three star
// markers placed at the normalised thresholds. The fill animates toward each new score; a marker is
// revealed as the fill passes it and hidden again when an undo takes the score back below it.
class GameViewScoreRenderer : public Engine::Component {
public:
    static constexpr float DURATION_MAX = 0.35f;
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_DURATION = 0.1f;

    std::array<Engine::Handle<Elements::GameViewScoreRendererStar>, 3> StarRenderers;
    bool m_IsVertical = false;
    Engine::Handle<Engine::UI::RectTransform> m_LayoutTransform;
    Engine::Handle<Engine::UI::RectTransform> m_TransformStar0, m_TransformStar1, m_TransformStar2;
    float m_LastStarPosOffset = 50;
    Engine::Handle<Engine::UI::Image> m_ProgressFill;
    Engine::AnimationCurve m_ProgressAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void Initialize(Game::ScoreCounter* counter);
    Game::ScoreCounter* ScoreCounter() const { return m_ScoreCounter.Get(); }
    float Progress() const { return m_Progress; }
    void SetProgress(float progress);
    const std::array<float, 3>& StarThresholdsNormalized() const { return m_StarThresholdsNormalized; }
    std::array<Engine::UI::RectTransform*, 3> StarTransforms() const;
    bool Animating() const { return m_ProgressAnimationRoutine.Running(); }

    void OnStarProgress(float progress);
    void OnStarParticleRecieved();
    void OnLayout();

protected:
    void OnDisable() override;

private:
    Engine::Coroutine ProgressAnimationRoutine(float source, float target);
    Engine::Coroutine PulseRoutine();
    void RevealPassed();

    Engine::Handle<Game::ScoreCounter> m_ScoreCounter;
    float m_Progress = 0;
    std::array<float, 3> m_StarThresholdsNormalized{0, 0, 0};
    Engine::CoroutineHandle m_ProgressAnimationRoutine;
    Engine::CoroutineHandle m_PulseRoutine;
    bool m_Subscribed = false;
};

} // namespace Velmora::UI
