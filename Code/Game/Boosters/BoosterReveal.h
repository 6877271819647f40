#pragma once
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {
class CardEntity;
}

namespace Velmora::Game::Boosters {

// The booster card's entrance: it pops up where it is held (scale from nothing to full with a slight
// overshoot) and rests a moment, while its shadow spreads as if it lifted off the table.
class BoosterReveal {
public:
    static constexpr float POP_DURATION = 0.35f;
    static constexpr float HOLD_DURATION = 0.45f;
    static constexpr float SHADOW_DURATION = 0.2f;

    static Engine::Coroutine Reveal(Engine::Handle<CardEntity> card);
    // The renderer's pseudo-distance scaling off, then pseudo distance 0 → 2 over 0.2 s.
    static Engine::Coroutine CardShadowReveal(Engine::Handle<CardEntity> card);
};

} // namespace Velmora::Game::Boosters
