/*
 * Two exits for a discarded card: a tumbling arc that fades out, and a plain fade in place. Each
 * Play starts a routine on the card itself, so nothing happens once the card is gone. The routine
 * reads the start values once, lets a timed wait compute every step from elapsed time, then
 * broadcasts completion.
 */
#include "Code/Game/Card/Animation/CardDiscardAnimations.h"

#include <algorithm>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Collections/DiscardCardCollection.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/Utility/MathUtility.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"

namespace Velmora::Game {

CardDiscardFromBoardAnimation::CardDiscardFromBoardAnimation(CardEntity& card, DiscardCardCollection* destination)
    : CardClearAnimation(card), m_Destination(destination) {}

void CardDiscardFromBoardAnimation::Play() {
    if (CardEntity* card = CardTarget()) card->StartCoroutine(AnimationRoutine());
}

Engine::Coroutine CardDiscardFromBoardAnimation::AnimationRoutine() {
    // Keeps this animation alive until the routine ends, even when nobody else holds it any more.
    auto self = shared_from_this();
    CardEntity* card = CardTarget();
    Engine::Vector3 s = card->GetTransform().Position();
    Engine::Vector3 d = s + Engine::Vector3{0, -1, 0};
    // The control point sits 3.5 above the start, so the card first rises: halfway its height is
    // start + 0.5 * 3.5 - 0.25 * 1, 1.5 above where it began.
    Engine::Vector3 m{d.x, s.y + FLIP_DISTANCE, 0};
    s.z = d.z = 0;
    card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
    Engine::Quaternion q0 = card->GetTransform().Rotation();
    // Turns back the card's own tilt: a card lying at 30 degrees around z ends upright.
    Engine::Quaternion q1 = q0 * Engine::Quaternion::AngleAxis(q0.EulerAngles().z, {0, 0, -1});
    Engine::Handle<CardEntity> handle(card);
    auto wait = std::make_shared<WaitForDurationWithCallback>(POS_DURATION, [=](float e, float dur) {
        CardEntity* c = handle.Get();
        if (!c) return;
        float t = dur > 0 ? e / dur : 1.0f;
        float b = InterpolationCurve().Evaluate(t);
        if (auto* r = c->CardRenderer()) {
            r->SetPseudoDistance(PseudoDistanceCurve().Evaluate(t));
            r->SetAlpha(1 - std::clamp(t, 0.0f, 1.0f));
        }
        c->GetTransform().SetPosition(MathUtility::PointOnBezier(s, m, d, t));
        // The full turn is laid over the straightening; at b = 1 it is 360 degrees, which equals
        // none, so the card ends exactly at q1.
        c->GetTransform().SetRotation(Engine::Quaternion::AngleAxis(b * 360.0f, {0, 0, 1}) * Engine::Quaternion::Slerp(q0, q1, b));
    });
    co_await wait;
    BroadcastCompletionEvent();
}

CardDiscardQuickFadeAnimation::CardDiscardQuickFadeAnimation(CardEntity& card, DiscardCardCollection* destination)
    : CardClearAnimation(card), m_Destination(destination) {}

void CardDiscardQuickFadeAnimation::Play() {
    if (CardEntity* card = CardTarget()) card->StartCoroutine(AnimationRoutine());
}

Engine::Coroutine CardDiscardQuickFadeAnimation::AnimationRoutine() {
    auto self = shared_from_this();
    CardEntity* card = CardTarget();
    // The fade scales the starting opacity, so a card at 0.6 passes 0.3 halfway instead of jumping
    // to full first.
    float a0 = card->CardRenderer() ? card->CardRenderer()->Alpha() : 1.0f;
    Engine::Handle<CardEntity> handle(card);
    auto wait = std::make_shared<WaitForDurationWithCallback>(DURATION, [handle, a0](float e, float d) {
        if (CardEntity* c = handle.Get())
            if (auto* r = c->CardRenderer()) r->SetAlpha(a0 * (1 - std::clamp(d > 0 ? e / d : 1.0f, 0.0f, 1.0f)));
    });
    co_await wait;
    BroadcastCompletionEvent();
}

} // namespace Velmora::Game
