#pragma once
#include <memory>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Audio {
class SFXCue;
}

namespace Velmora::UI::Elements {

// One star marker of the score bar: its revealed look while the fill has passed its threshold, its
// default look otherwise. A reveal swells the star in with its sound.
class GameViewScoreRendererStar : public Engine::Component {
public:
    static constexpr float REVEAL_DURATION = 0.25f;

    std::shared_ptr<Engine::UI::UiSprite> m_SpriteRevealed;
    std::shared_ptr<Engine::UI::UiSprite> m_SpriteDefault;
    Engine::AnimationCurve m_ScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Audio::SFXCue* m_SFXCueReveal = nullptr;

    bool Revealed() const { return m_Revealed; }
    void SetRevealed(bool revealed);
    void Reveal();
    void DEBUG_ApplyDefaultScaleCurve();

private:
    Engine::UI::Image* StarRenderer();
    Engine::Coroutine RevealRoutine();

    Engine::Handle<Engine::UI::Image> m_StarRenderer;
    bool m_Revealed = false;
};

} // namespace Velmora::UI::Elements
