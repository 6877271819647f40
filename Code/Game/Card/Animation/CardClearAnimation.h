#pragma once
#include "Code/Game/Card/Animation/CardEntityAnimation.h"
#include "Engine/Animation/AnimationCurve.h"

namespace Velmora::Game {

// A flight of a card onto a pile. The shared pseudo-distance curve rises to 1 at mid-flight and falls
// back to 0 (also read by other behaviours that lift a card).
class CardClearAnimation : public CardEntityAnimation {
public:
    using CardEntityAnimation::CardEntityAnimation;
    static const Engine::AnimationCurve& PseudoDistanceCurve();
    // The ease of the board flight's straightening turn.
    static const Engine::AnimationCurve& InterpolationCurve();
};

} // namespace Velmora::Game
