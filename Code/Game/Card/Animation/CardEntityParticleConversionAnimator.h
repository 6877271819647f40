#pragma once
#include <functional>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine {
class Sprite;
class SpriteRenderer;
}

namespace Velmora::Game {

class CardEntity;

// The effect that turns one leftover rack card into its reward: a glow flares over the card, the card goes,
// and a coin and a star are released, each flying on a curve to its counter. Built by `Create` under a
// parent at the card's pose; its parts are drawn on the card's layer just above it until they fly, then on
// the UI layer.
class CardEntityParticleConversionAnimator : public Engine::Component {
public:
    // The length of the flare ("Convert"): the leftover handler's final wait assumes it.
    static constexpr float CONVERT_DURATION = 0.667f;
    static constexpr float CARD_HIDE_DELAY = 0.1f;
    static constexpr float CONTROL_SCATTER = 1.35f;
    static constexpr const char* FLIGHT_SORTING_LAYER = "UI_1";

    // The coin's and the star's scale as they are released, and as they arrive.
    static constexpr float PARTICLE_SCALE = 1.2f;
    float m_CoinParticleTargetScale = 0.35f;
    float m_StarParticleTargetScale = 0.35f;

    static CardEntityParticleConversionAnimator* Create(Engine::SceneObject& parent, Engine::Vector3 position,
                                                        float angleDegrees);

    Engine::SpriteRenderer* CoinParticle() const { return m_Coin.Get(); }
    Engine::SpriteRenderer* StarParticle() const { return m_Star.Get(); }
    Engine::SpriteRenderer* GlowParticle() const { return m_Glow.Get(); }

    // The flare on `target`: drawn just above it, the card hidden after 0.1 s, ends with the flare.
    Engine::Coroutine ConversionRoutine(Engine::Handle<CardEntity> target);
    // The coin's flight to a fixed world point; the star's to a point read again every frame.
    Engine::Coroutine CoinRoutine(Engine::Vector3 target, float duration, std::function<void()> onComplete);
    Engine::Coroutine StarRoutine(std::function<Engine::Vector3()> target, float duration, std::function<void()> onComplete);

private:
    Engine::Coroutine Flight(Engine::Handle<Engine::SpriteRenderer> particle, std::function<Engine::Vector3()> target,
                             float targetScale, float duration, std::function<void()> onComplete);

    Engine::Handle<Engine::SpriteRenderer> m_Glow;
    Engine::Handle<Engine::SpriteRenderer> m_Coin;
    Engine::Handle<Engine::SpriteRenderer> m_Star;
};

} // namespace Velmora::Game
