#pragma once
#include "Code/Game/Card/Animation/CardClearAnimation.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Game {

class ClearedCardCollection;

// The flight of a cleared board card onto the cleared pile: a Bezier arc lifted 3.5 above the card,
// one full turn while it straightens, scaling to the pile size, 0.5 s. Cannot be stopped.
class CardClearFromBoardAnimation : public CardClearAnimation {
public:
    static constexpr int TARGET_WIDTH = 200;
    static constexpr int TARGET_HEIGHT = 310;
    static constexpr float FLIP_DISTANCE = 3.5f;
    static constexpr float POS_DURATION = 0.5f;

    explicit CardClearFromBoardAnimation(CardEntity& card, ClearedCardCollection* destination = nullptr);
    void Play() override;
    void Stop() override;

private:
    Engine::Coroutine AnimationRoutine();
    Engine::Handle<ClearedCardCollection> m_Destination;
    Engine::Vector2 m_ScaleOrigin{1, 1};
    Engine::Vector2 m_ScaleTarget{1, 1};
};

} // namespace Velmora::Game
