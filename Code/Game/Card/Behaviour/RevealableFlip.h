#pragma once
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"

namespace Velmora::Game::Card {

// The turning of a card with a revealable behaviour: the page-like flip between back and front
// (0.2 s, the side changing edge-on at 0.1 s) and the instant side change. Runs as a routine on the
// behaviour's object, turning the card's renderer object only; a deactivated behaviour stops its flip.
class RevealableFlip {
public:
    static constexpr float ANIMATION_FLIP_DURATION = 0.2f;

    // Nothing when revealed or revealing; otherwise revealing at once, the front shown half-way,
    // revealed at the end.
    static void Reveal(RevealableBehaviour& behaviour);
    // Nothing when concealed or concealing; otherwise concealing at once, the back shown half-way,
    // concealed at the end.
    static void Conceal(RevealableBehaviour& behaviour);
    // The side at once, without a flip.
    static void SetRevealed(RevealableBehaviour& behaviour, bool revealed);
};

} // namespace Velmora::Game::Card
