#pragma once
#include "Code/Game/Card/Animation/CardClearAnimation.h"

namespace Velmora::Game {

class ClearedCardCollection;

// The flight of a drawn rack card onto the cleared pile: across to the pile on a 0.4 high arc in
// 0.333 s, turning face up (without a flip) from a sixth of a second on. Stop() straightens the card;
// the flight goes on.
class CardClearFromRackAnimation : public CardClearAnimation {
public:
    static constexpr float DURATION = 0.333f;
    static constexpr float CLIP_DURATION = 0.333f;
    static constexpr float OBSCURED_START = 0.16666667f;
    static constexpr float ARC_HEIGHT = 0.4f;

    explicit CardClearFromRackAnimation(CardEntity& card, ClearedCardCollection* destination = nullptr);
    void Play() override;
    void Stop() override;

private:
    Engine::Coroutine AnimationRoutine();
    Engine::Handle<ClearedCardCollection> m_Destination;
    Engine::AnimationCurve m_CurvePositionX;
    Engine::AnimationCurve m_CurvePositionY;
};

} // namespace Velmora::Game
