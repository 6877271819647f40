#pragma once
#include "Code/Game/Card/Animation/CardClearAnimation.h"

namespace Velmora::Game {

class DiscardCardCollection;

// A card sent to the discard pile: an arc a unit down with one counter-clockwise turn, fading out, in
// 0.5 s. Cannot be stopped.
class CardDiscardFromBoardAnimation : public CardClearAnimation {
public:
    static constexpr float FLIP_DISTANCE = 3.5f;
    static constexpr float POS_DURATION = 0.5f;
    CardDiscardFromBoardAnimation(CardEntity& card, DiscardCardCollection* destination);
    void Play() override;
    void Stop() override {}

private:
    Engine::Coroutine AnimationRoutine();
    Engine::Handle<DiscardCardCollection> m_Destination;
};

// A card faded out in 0.1 s from its current opacity. Cannot be stopped.
class CardDiscardQuickFadeAnimation : public CardClearAnimation {
public:
    static constexpr float DURATION = 0.1f;
    CardDiscardQuickFadeAnimation(CardEntity& card, DiscardCardCollection* destination);
    void Play() override;
    void Stop() override {}

private:
    Engine::Coroutine AnimationRoutine();
    Engine::Handle<DiscardCardCollection> m_Destination;
};

} // namespace Velmora::Game
