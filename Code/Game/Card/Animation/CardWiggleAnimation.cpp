/*
 * Swings a card's renderer from side to side and brings it back to the rotation remembered at
 * construction. Play starts the routine on the card and keeps its handle so that Stop can cut it
 * short. The card's own transform is left alone during the swing.
 */
#include "Code/Game/Card/Animation/CardWiggleAnimation.h"

#include <cmath>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/Transform.h"

namespace Velmora::Game {

// The swing is centred on the card's rotation now: a wild card lying upright on the cleared pile must
// not snap back to the angle it had on the board.
CardWiggleAnimation::CardWiggleAnimation(CardEntity& card) : CardEntityAnimation(card), m_RotationOrigin(card.GetTransform().Rotation()) {}

void CardWiggleAnimation::Play() {
    if (CardEntity* card = CardTarget()) m_AnimationRoutine = card->StartCoroutine(AnimationRoutine());
}

void CardWiggleAnimation::Stop() {
    // The routine is halted first, so no later step can turn the renderer away again.
    m_AnimationRoutine.Stop();
    if (CardEntity* card = CardTarget())
        if (auto* r = card->CardRenderer()) r->GetTransform().SetRotation(m_RotationOrigin);
}

Engine::Coroutine CardWiggleAnimation::AnimationRoutine() {
    // Holds the animation until its routine has finished.
    auto self = std::static_pointer_cast<CardWiggleAnimation>(shared_from_this());
    Engine::Handle<CardEntity> handle(CardTarget());
    Engine::Quaternion origin = m_RotationOrigin;
    auto wait = std::make_shared<WaitForDurationWithCallback>(WIGGLE_DURATION, [handle, origin](float e, float d) {
        CardEntity* c = handle.Get();
        if (!c || !c->CardRenderer()) return;
        constexpr float TWO_PI = 6.28318530718f;
        // A sine over two full periods: 10 degrees at an eighth of the time, -10 at three eighths,
        // and zero again at the end.
        float angle = WIGGLE_ANGLE * std::sin(TWO_PI * WIGGLE_COUNT * (d > 0 ? e / d : 1.0f));
        c->CardRenderer()->GetTransform().SetRotation(origin * Engine::Quaternion::EulerZ(angle));
    });
    co_await wait;
    BroadcastCompletionEvent();
    if (CardEntity* c = handle.Get()) {
        c->GetTransform().SetRotation(origin);
        if (auto* r = c->CardRenderer()) r->GetTransform().SetRotation(origin);
    }
}

} // namespace Velmora::Game
