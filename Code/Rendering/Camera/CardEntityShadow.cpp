/*
 * Derives a card's shadow from the values of its renderer: the higher the pseudo distance, the
 * larger the shadow and the further it slides. AddTo builds the shadow object under the renderer's
 * object and links it to a follower there, which calls Apply when something has changed. The
 * sprite renderer and the card are looked up on first use and kept in handles. If either is
 * missing, the getters fall back to zero and the setters do nothing.
 */
#include "Code/Rendering/Camera/CardEntityShadow.h"

#include <algorithm>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Graphics/CardArt.h"
#include "Code/Rendering/Camera/CardEntityShadowFollower.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Rendering/Card/CardSpriteLibrary.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Velmora::Rendering {

Engine::SpriteRenderer* CardEntityShadow::ShadowRenderer() {
    if (!m_ShadowRenderer) m_ShadowRenderer.Reset(Owner().GetComponent<Engine::SpriteRenderer>());
    return m_ShadowRenderer.Get();
}

Game::CardEntity* CardEntityShadow::Parent() {
    // The search starts at the parent object, and an empty handle is searched again on the next
    // call.
    if (!m_Parent)
        if (auto* p = Owner().Parent()) m_Parent.Reset(p->GetComponentInParent<Game::CardEntity>(true));
    return m_Parent.Get();
}

float CardEntityShadow::PseudoDistance() {
    Game::CardEntity* card = Parent();
    return card && card->CardRenderer() ? card->CardRenderer()->PseudoDistance() : 0.0f;
}

void CardEntityShadow::SetSortingLayer(int layer) {
    if (auto* r = ShadowRenderer()) r->SetSortingLayerId(layer);
}
void CardEntityShadow::SetSortingOrder(int order) {
    if (auto* r = ShadowRenderer()) r->SetSortingOrder(order);
}
float CardEntityShadow::Alpha() {
    auto* r = ShadowRenderer();
    return r ? r->GetColor().a : 0.0f;
}
void CardEntityShadow::SetAlpha(float alpha) {
    if (auto* r = ShadowRenderer()) {
        // Only the alpha is replaced; red, green and blue keep their values.
        Engine::Color c = r->GetColor();
        c.a = alpha;
        r->SetColor(c);
    }
}

void CardEntityShadow::Apply() {
    Game::CardEntity* card = Parent();
    if (!card) return;
    // The clamp caps both growth and slide. With m_MaxScale at 0.025, a distance of 0.5 gives a
    // scale of 1.0125, and any distance of 1 or more gives 1.025.
    float d = std::clamp(PseudoDistance(), 0.0f, 1.0f);
    float s = 1 + m_MaxScale * d;
    GetTransform().SetLocalScale({s, s, s});
    Engine::Transform* parent = Owner().Parent() ? &Owner().Parent()->GetTransform() : nullptr;
    // The position set below is local to the parent, so the light is converted into that space
    // first. It is converted as a point, so the parent's position counts as well as its rotation
    // and scale.
    Engine::Vector3 light = parent ? parent->InverseTransformPoint(PseudoLightDirection()) : PseudoLightDirection();
    // At distance 0 the shadow sits centred under the card. At distance 1, under an unscaled and
    // unrotated parent at the origin, it lies about 0.106 units to the left and 0.106 down.
    Engine::Vector3 local = light * (SHADOW_DISTANCE * d);
    local.z = 0.01f; // just behind its card
    GetTransform().SetLocalPosition(local);
    if (auto* r = card->CardRenderer()) {
        // The card's own layer and order; the depth behind the card puts it under the card's face.
        SetSortingLayer(r->SortingLayer());
        SetSortingOrder(r->SortingOrder());
        SetAlpha(r->Alpha());
    }
}

CardEntityShadow* CardEntityShadow::AddTo(Game::CardEntity& card) {
    CardEntityRenderer* renderer = card.CardRenderer();
    if (!renderer) return nullptr;
    // A second call for the same card returns here, before another object or follower is made.
    if (auto* existing = renderer->Owner().GetComponentInChildren<CardEntityShadow>(true)) return existing;
    // Painted on the first call and shared by the shadows of all cards.
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        // The art is painted for the shadow alone and let go: the sprite keeps its own copy.
        const Graphics::CardArt art;
        const Engine::Image& image = art.Shadow();
        return Engine::Sprite::FromPixels(image.Width(), image.Height(), image.Bytes(), {0.5f, 0.5f}, CardSpriteLibrary::PIXELS_PER_UNIT);
    }();
    Engine::SceneObject* object = Engine::SceneObject::Create("Shadow", &renderer->Owner());
    auto* sr = object->AddComponent<Engine::SpriteRenderer>();
    sr->SetSprite(sprite);
    auto* shadow = object->AddComponent<CardEntityShadow>();
    auto* follower = renderer->Owner().GetComponent<CardEntityShadowFollower>();
    if (!follower) follower = renderer->Owner().AddComponent<CardEntityShadowFollower>();
    // The link has to come before Follow, which returns at once without a shadow. Calling Follow
    // here places the shadow now instead of at the next late update.
    follower->m_Shadow = shadow;
    follower->Follow();
    return shadow;
}

} // namespace Velmora::Rendering
