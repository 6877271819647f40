/*
 * Carries a card from the rack to the cleared pile in a single arc and reveals it on the way. Play
 * starts the routine on the card; each step reads x and y from two curves built in the
 * constructor, while the pile's position is taken once, at the start.
 */
#include "Code/Game/Card/Animation/CardClearFromRackAnimation.h"

#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableFlip.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"

namespace Velmora::Game {

CardClearFromRackAnimation::CardClearFromRackAnimation(CardEntity& card, ClearedCardCollection* destination)
    : CardClearAnimation(card), m_Destination(destination ? destination : ClearedCardCollection::Find()),
      m_CurvePositionX({{0, 0}, {0.5f, 0.6f}, {1, 1}}), m_CurvePositionY({{0, 0}, {0.5f, 1}, {1, 0}}) {}

void CardClearFromRackAnimation::Play() {
    if (CardEntity* card = CardTarget()) card->StartCoroutine(AnimationRoutine());
}

void CardClearFromRackAnimation::Stop() {
    if (CardEntity* card = CardTarget()) card->GetTransform().SetRotation(Engine::Quaternion::Identity());
}

Engine::Coroutine CardClearFromRackAnimation::AnimationRoutine() {
    auto self = std::static_pointer_cast<CardClearFromRackAnimation>(shared_from_this());
    CardEntity* card = CardTarget();
    ClearedCardCollection* pile = m_Destination.Get();
    Engine::Vector3 s = card->GetTransform().Position();
    // Without a pile the target is the start itself, so the card just hops on the spot.
    Engine::Vector3 d = pile ? pile->GetTransform().Position() : s;
    Engine::Handle<CardEntity> handle(card);
    auto wait = std::make_shared<WaitForDurationWithCallback>(DURATION, [self, handle, s, d](float e, float dur) {
        CardEntity* c = handle.Get();
        if (!c) return;
        float t = dur > 0 ? e / dur : 1.0f;
        Card::RevealableBehaviour* revealable = nullptr;
        // Progress is turned into clip time to find the moment of the flip. The Revealed check
        // leaves a card that is already face up alone.
        if (t * CLIP_DURATION >= OBSCURED_START && c->Revealable(revealable) && !revealable->Revealed())
            Card::RevealableFlip::SetRevealed(*revealable, true);
        if (auto* r = c->CardRenderer()) r->SetPseudoDistance(0.5f * PseudoDistanceCurve().Evaluate(t));
        float z = c->GetTransform().Position().z;
        // Halfway, the card is 60% of the way across and at the full ARC_HEIGHT. Its y then falls
        // back to where it began, so the pile's own y plays no part.
        c->GetTransform().SetPosition({s.x + self->m_CurvePositionX.Evaluate(t) * (d.x - s.x),
                                       s.y + self->m_CurvePositionY.Evaluate(t) * ARC_HEIGHT, z});
    });
    co_await wait;
    if (CardEntity* c = handle.Get()) {
        c->GetTransform().SetRotation(Engine::Quaternion::Identity());
        if (auto* r = c->CardRenderer()) r->SetPseudoDistance(0);
    }
    // Sent after the pose is reset, and also if the card has gone.
    BroadcastCompletionEvent();
}

} // namespace Velmora::Game
