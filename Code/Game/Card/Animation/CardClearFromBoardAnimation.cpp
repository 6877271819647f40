/*
 * Flies a cleared card from the board to the cleared pile and sets it down there. The constructor
 * works out the start and end scales, Play starts the routine on the card, and one timed callback
 * then drives position, turn, scale and pseudo-distance from the same progress value. The routine
 * puts the card on the path layer for the flight and on the cleared layer at rest.
 */
#include "Code/Game/Card/Animation/CardClearFromBoardAnimation.h"

#include <algorithm>
#include <cmath>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/Utility/MathUtility.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"

namespace Velmora::Game {

CardClearFromBoardAnimation::CardClearFromBoardAnimation(CardEntity& card, ClearedCardCollection* destination)
    : CardClearAnimation(card), m_Destination(destination ? destination : ClearedCardCollection::Find()) {
    Engine::Vector3 scale = card.GetTransform().LocalScale();
    m_ScaleOrigin = {scale.x, scale.y};
    float w = static_cast<float>(TARGET_WIDTH), h = static_cast<float>(TARGET_HEIGHT);
    if (auto* r = card.CardRenderer())
        if (auto* face = r->FaceRenderer())
            if (auto& sprite = face->GetSprite()) {
                Engine::Rect rect = sprite->TextureRect();
                if (rect.width > 0 && rect.height > 0) {
                    w = rect.width;
                    h = rect.height;
                }
            }
    // The scale is set against the face's texture size, so that faces of differing sizes land
    // equally large: a 400 x 620 texture with a ScaleTarget of 1 ends at 0.5. Without a usable
    // sprite, ScaleTarget is taken as it is.
    Engine::Vector3 target = card.ScaleTarget();
    m_ScaleTarget = {target.x * TARGET_WIDTH / w, target.y * TARGET_HEIGHT / h};
}

void CardClearFromBoardAnimation::Play() {
    CardEntity* card = CardTarget();
    if (!card) return;
    card->StartCoroutine(AnimationRoutine());
}

void CardClearFromBoardAnimation::Stop() { Engine::Log::Error("can't stop a CardClearFromBoard animation"); }

Engine::Coroutine CardClearFromBoardAnimation::AnimationRoutine() {
    // Keeps the animation alive while the coroutine is suspended, as its members are read after
    // the first wait.
    auto self = std::static_pointer_cast<CardClearFromBoardAnimation>(shared_from_this());
    CardEntity* card = CardTarget();
    ClearedCardCollection* pile = m_Destination.Get();
    Engine::Vector3 d = pile ? pile->GetTransform().Position() : Engine::Vector3{0, 0, 0};
    Engine::Vector3 s = card->GetTransform().Position();
    Engine::Vector3 m{d.x, s.y + FLIP_DISTANCE, 0};
    d.z = 0;
    s.z = 0;
    co_await Engine::EndOfFrame{};
    card = CardTarget();
    if (!card) co_return;
    int restoreOrder = card->SortingPriority();
    card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
    // A fuller pile gives a lower priority in flight, -7 over seven cards; the card's own priority
    // returns on landing.
    card->SetSortingPriority(-(pile ? pile->CardCount() : 0));
    float direction = d.x < s.x ? 1.0f : -1.0f;
    Engine::Quaternion q0 = card->GetTransform().Rotation();
    float angle = q0.EulerAngles().z;
    // Undoes the tilt about z: a card lying at 30 degrees is turned back by 30. The full turn
    // added during the flight ends where it began, so the two together finish upright.
    Engine::Quaternion q1 = q0 * Engine::Quaternion::AngleAxis(angle, {0, 0, -1});
    Engine::Handle<CardEntity> handle(card);
    Engine::Vector2 so = m_ScaleOrigin, st = m_ScaleTarget;
    auto wait = std::make_shared<WaitForDurationWithCallback>(POS_DURATION, [=](float e, float dur) {
        CardEntity* c = handle.Get();
        if (!c) return;
        float t = dur > 0 ? e / dur : 1.0f;
        if (auto* r = c->CardRenderer()) r->SetPseudoDistance(PseudoDistanceCurve().Evaluate(t));
        Engine::Vector3 p = MathUtility::PointOnBezier(s, m, d, t);
        float b = InterpolationCurve().Evaluate(t);
        c->GetTransform().SetPosition(p);
        c->GetTransform().SetRotation(Engine::Quaternion::AngleAxis(b * direction * 360.0f, {0, 0, 1}) *
                                      Engine::Quaternion::Slerp(q0, q1, b));
        float k = std::clamp(t, 0.0f, 1.0f);
        c->GetTransform().SetLocalScale({so.x + (st.x - so.x) * k, so.y + (st.y - so.y) * k, 0.0f});
    });
    co_await wait;
    // Announced before the resting layer and pose are set, and also when the card has vanished, so
    // a listener cannot count on either.
    BroadcastCompletionEvent();
    card = handle.Get();
    if (!card) co_return;
    card->SetSortingPriority(restoreOrder);
    card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_CLEARED());
    if (auto* r = card->CardRenderer()) r->SetPseudoDistance(0);
    Engine::Vector3 end = pile ? pile->GetTransform().Position() : d;
    end.z = card->GetTransform().Position().z;
    card->GetTransform().SetPosition(end);
    card->GetTransform().SetRotation(Engine::Quaternion::Identity());
    card->GetTransform().SetLocalScale({st.x, st.y, 1.0f});
}

} // namespace Velmora::Game
