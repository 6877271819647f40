/*
 * Animates a booster card's entrance as two separate coroutines, one for the scale and one for the
 * shadow. Both take a handle and look the card up again on each tick, because it may be destroyed
 * while they wait.
 */
#include "Code/Game/Boosters/BoosterReveal.h"

#include <algorithm>
#include <cmath>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/Transform.h"

namespace Velmora::Game::Boosters {

namespace {
// Ends at 1 but passes it on the way: 0 at t = 0, about 1.088 at t = 0.5, 1 at t = 1.
float OutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    const float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}
} // namespace

Engine::Coroutine BoosterReveal::Reveal(Engine::Handle<CardEntity> card) {
    if (!card) co_return;
    const Engine::Vector3 scale = card->GetTransform().LocalScale();
    // Shrinks the card before the first wait, so it is not seen at full size.
    card->GetTransform().SetLocalScale(scale * 0.0f);
    co_await std::make_shared<WaitForDurationWithCallback>(POP_DURATION, [card, scale](float elapsed, float duration) {
        if (CardEntity* c = card.Get()) c->GetTransform().SetLocalScale(scale * OutBack(std::clamp(elapsed / duration, 0.0f, 1.0f)));
    });
    co_await Engine::WaitSeconds{HOLD_DURATION};
}

Engine::Coroutine BoosterReveal::CardShadowReveal(Engine::Handle<CardEntity> card) {
    if (!card || !card->CardRenderer()) co_return;
    card->CardRenderer()->SetPseudoDistanceScalingEnabled(false);
    co_await std::make_shared<WaitForDurationWithCallback>(SHADOW_DURATION, [card](float elapsed, float duration) {
        if (CardEntity* c = card.Get(); c && c->CardRenderer())
            c->CardRenderer()->SetPseudoDistance(2 * std::clamp(elapsed / duration, 0.0f, 1.0f));
    });
}

} // namespace Velmora::Game::Boosters
