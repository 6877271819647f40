#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Elements {

// One of the three stars of the end-of-level screens: an empty slot until revealed, then a gold star that
// pops in with its sparkle.
class LevelCompleteViewStarRenderer : public Engine::Component {
public:
    static constexpr float REVEAL_DURATION = 0.1f;
    static constexpr float REVEAL_SCALE = 1.65f;

    Engine::Handle<Engine::UI::RectTransform> m_StarTransform;
    Engine::Handle<Engine::UI::Image> m_StarRenderer;
    Engine::Handle<Engine::UI::RectTransform> m_ParticleLayout;

    Engine::UI::RectTransform* StarTransform() const { return m_StarTransform.Get(); }
    bool Revealed() const { return m_Revealed; }
    // True: the star opaque with its sparkle; false: the star clear, the sparkle hidden.
    void SetRevealed(bool revealed);
    // The reveal: the star shown at 1.65 × its scale, shrinking back over 0.1 s.
    void Reveal() { StartCoroutine(RevealRoutine()); }
    Engine::Coroutine RevealRoutine();
    void AnimationEvent_OnParticleAnimationLoopReached() {}

private:
    bool m_Revealed = false;
};

} // namespace Velmora::UI::Elements
