#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Game/Card/Special/RopeAnimationPlayer.h"
#include "Code/Game/Card/Special/TwoHitpointClearBehaviour.h"
#include "Code/Rendering/Card/CardSpriteLibrary.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Time/Time.h"

namespace Velmora::Game::Card {

namespace {
// A band of twisted rope across the card, from the card art.
std::shared_ptr<Engine::Sprite> RopeSprite() { return Rendering::CardSpriteLibrary::Get().Rope(); }
} // namespace

TwoHitpointBehaviour* TwoHitpointBehaviour::BuildTemplate(Engine::SceneObject& root) {
    root.SetName("TwoHitpointBehaviour");
    auto* behaviour = root.AddComponent<TwoHitpointBehaviour>();
    Engine::SceneObject* rope = Engine::SceneObject::Create("RopeRenderer", &root);
    rope->GetTransform().SetLocalRotation(Engine::Quaternion::EulerZ(-28));
    auto* renderer = rope->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(RopeSprite());
    behaviour->SetRope(renderer, rope->AddComponent<RopeAnimationPlayer>());
    return behaviour;
}

void TwoHitpointBehaviour::SetRope(Engine::SpriteRenderer* renderer, RopeAnimationPlayer* player) {
    m_RopeRenderer.Reset(renderer);
    m_RopeAnimator.Reset(player);
}

void TwoHitpointBehaviour::OnPrepareBehaviour(CardEntity& target) {
    target.OnBeforeCleared.RemoveAll(this);
    target.OnBeforeCleared.AddKeyed(this, [this](CardClearOptions& options) { OnBeforeClear(options); });
    if (!m_RopeRenderer) throw std::runtime_error("no RopeRenderer reference");
    m_RopeRenderer->SetSortingLayerId(target.SortingLayer());
    m_RopeRenderer->SetSortingOrder(target.SortingPriority() + 1);
}

void TwoHitpointBehaviour::Install(MegaCard& /*card*/) {
    ScaleOrigin = {1.3f, 1.3f, 1.3f};
    if (!m_RopeRenderer) return;
    m_RopeRenderer->GetTransform().SetLocalScale(ScaleOrigin);
    m_RopeRenderer->GetTransform().SetLocalPosition({0, 0.075f, 0});
}

void TwoHitpointBehaviour::OnBeforeClear(CardClearOptions& options) {
    options.Behaviour = std::make_shared<TwoHitpointClearBehaviour>();
    options.TickTickables = false;
}

Engine::Coroutine TwoHitpointBehaviour::ReleaseFromTarget() {
    Engine::Handle<TwoHitpointBehaviour> self(this);
    Engine::Handle<Engine::SpriteRenderer> rope = m_RopeRenderer;
    if (!rope) co_return;
    // A punch of the scale by 0.2: ten damped swings over 0.1 s, back to where it began.
    Engine::Vector3 rest = rope->GetTransform().LocalScale();
    const float duration = 0.1f;
    float elapsed = 0;
    while (elapsed < duration) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        if (!rope) co_return;
        float t = std::min(elapsed / duration, 1.0f);
        float swing = std::sin(t * 3.14159265f * 10.0f) * (1.0f - t);
        rope->GetTransform().SetLocalScale(rest + Engine::Vector3{0.2f, 0.2f, 0.2f} * swing);
    }
    if (rope) rope->GetTransform().SetLocalScale(rest);
    if (!self || !m_RopeAnimator) co_return;
    m_RopeAnimator->SetAnimation(0, ROPE_CLIP, false);
    while (self && m_RopeAnimator && !m_RopeAnimator->TrackComplete(0)) co_await Engine::NextFrame{};
}

void TwoHitpointBehaviour::OnUninstall(CardEntity& card, const std::function<void()>& listeners) {
    listeners();
    Engine::Log::Info("[TwoHitpoint] OnUninstalled");
    if (m_RopeAnimator) {
        m_RopeAnimator->ClearTracks();
        m_RopeAnimator->SetToSetupPose();
    }
    if (m_RopeRenderer) m_RopeRenderer->GetTransform().SetLocalScale({0, 0, 0});
    card.OnBeforeCleared.RemoveAll(this);
}

void TwoHitpointBehaviour::OnReinstall(CardEntity& /*card*/, const std::function<void()>& listeners) {
    listeners();
    StartCoroutine(GrowRoutine());
}

Engine::Coroutine TwoHitpointBehaviour::GrowRoutine() {
    Engine::Handle<Engine::SpriteRenderer> rope = m_RopeRenderer;
    if (!rope) co_return;
    Engine::Vector3 from = rope->GetTransform().LocalScale(), to = ScaleOrigin;
    const float duration = 0.1f;
    float elapsed = 0;
    while (elapsed < duration) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        if (!rope) co_return;
        float e = Engine::Easing::Evaluate(Engine::Ease::InOutBack, std::min(elapsed / duration, 1.0f));
        rope->GetTransform().SetLocalScale(from + (to - from) * e);
    }
}

Engine::SceneObject& TwoHitpointBehaviour::Root() { return m_RopeRenderer ? m_RopeRenderer->Owner() : Owner(); }
int TwoHitpointBehaviour::SortingLayer() const { return m_RopeRenderer ? m_RopeRenderer->SortingLayerId() : 0; }
void TwoHitpointBehaviour::SetSortingLayer(int layer) {
    if (m_RopeRenderer) m_RopeRenderer->SetSortingLayerId(layer);
}
int TwoHitpointBehaviour::SortingOrder() const { return m_RopeRenderer ? m_RopeRenderer->SortingOrder() : 0; }
void TwoHitpointBehaviour::SetSortingOrder(int order) {
    if (m_RopeRenderer) m_RopeRenderer->SetSortingOrder(order);
}

} // namespace Velmora::Game::Card
