#pragma once
#include "Code/Game/Card/Animation/CardEntityAnimation.h"
#include "Engine/Math/Quaternion.h"

namespace Velmora::Game {

// The wiggle of a refused card: two swings of ±10 degrees of its renderer in 0.5 s around the rotation
// the card has when the wiggle is made (a card on the cleared pile wiggles upright, a board card at
// its angle), ending back there.
class CardWiggleAnimation : public CardEntityAnimation {
public:
    static constexpr float WIGGLE_DURATION = 0.5f;
    static constexpr int WIGGLE_COUNT = 2;
    static constexpr float WIGGLE_ANGLE = 10.0f;

    explicit CardWiggleAnimation(CardEntity& card);
    void Play() override;
    void Stop() override;
    Engine::Quaternion RotationOrigin() const { return m_RotationOrigin; }

private:
    Engine::Coroutine AnimationRoutine();
    Engine::Quaternion m_RotationOrigin = Engine::Quaternion::Identity();
    Engine::CoroutineHandle m_AnimationRoutine;
};

} // namespace Velmora::Game
