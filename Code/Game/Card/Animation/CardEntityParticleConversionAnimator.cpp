/*
 * Builds and drives the effect that swaps a card for a coin and a star. Create makes three
 * invisible sprites under one root; ConversionRoutine fades them in, hides the card beneath and
 * leaves the coin and star showing. CoinRoutine and StarRoutine then share Flight, which starts
 * from the position and scale the flare left behind. All the routines work through handles,
 * because a card or particle can disappear between frames.
 */
#include "Code/Game/Card/Animation/CardEntityParticleConversionAnimator.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Paint/Image.h"
#include "Engine/Render/Paint/Painter.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/Texture.h"
#include "Engine/Time/Time.h"

namespace Velmora::Game {

namespace {
// Sets the world size of the sprites made here: the 280 by 380 glow becomes 1.4 by 1.9 units.
constexpr float PIXELS_PER_UNIT = 200.0f;

std::shared_ptr<Engine::Sprite> FromIcon(const std::string& name) {
    auto icon = Graphics::UIParticleIcons::Sprite(name);
    // An unknown icon name gives a plain white sprite, so the caller still has something to draw.
    if (!icon) return Engine::Sprite::White();
    return Engine::Sprite::FromPixels(icon->Width(), icon->Height(), icon->Pixels().data(), {0.5f, 0.5f}, PIXELS_PER_UNIT);
}

// A soft warm flare a little larger than a card.
std::shared_ptr<Engine::Sprite> GlowSprite() {
    constexpr int W = 280, H = 380;
    // Static and without captures, so the texture can keep it and call it again long after this
    // function has returned.
    static const auto paint = [] {
        Engine::Image image(W, H);
        Engine::Painter painter(image);
        const Engine::Color gold = Graphics::Palette::ACCENT_CREAM;
        // Full colour in the centre, 70% opacity at 55% of the radius and clear at the rim, so the
        // ellipse shows no edge.
        painter.FillEllipse({W / 2.0f, H / 2.0f}, W / 2.0f, H / 2.0f,
                            Engine::Paint::Radial({W / 2.0f, H / 2.0f}, {W / 2.0f, H / 2.0f},
                                                  {{0, gold}, {0.55f, gold.WithAlpha(0.7f)}, {1, gold.WithAlpha(0)}}));
        return std::vector<std::uint8_t>(image.Bytes(), image.Bytes() + static_cast<size_t>(W) * H * 4);
    };
    static std::shared_ptr<Engine::Sprite> glow = [] {
        auto sprite = Engine::Sprite::FromPixels(W, H, paint().data(), {0.5f, 0.5f}, PIXELS_PER_UNIT);
        // Kept for the process but drawn only during a conversion: painted again when it is next uploaded.
        sprite->GetTexture()->LetGoOnceUploaded(paint, true);
        return sprite;
    }();
    return glow;
}

Engine::SpriteRenderer* Part(Engine::SceneObject& root, const char* name, std::shared_ptr<Engine::Sprite> sprite, float scale) {
    auto* object = Engine::SceneObject::Create(name, &root);
    object->GetTransform().SetLocalScale({scale, scale, 1});
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    return renderer;
}
} // namespace

CardEntityParticleConversionAnimator* CardEntityParticleConversionAnimator::Create(Engine::SceneObject& parent,
                                                                                   Engine::Vector3 position,
                                                                                   float angleDegrees) {
    // The icons are turned into sprites once and shared by every later effect.
    static std::shared_ptr<Engine::Sprite> coin = FromIcon("particle.Coin");
    static std::shared_ptr<Engine::Sprite> star = FromIcon("particle.Star");
    auto* root = Engine::SceneObject::Create("CardEntityParticleConversionAnimator", &parent);
    // The root takes the card's pose and the parts hang below it, so their local offsets follow
    // the card's tilt.
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(Engine::Quaternion::EulerZ(angleDegrees));
    auto* effect = root->AddComponent<CardEntityParticleConversionAnimator>();
    effect->m_Glow.Reset(Part(*root, "Glow", GlowSprite(), 1.0f));
    effect->m_Coin.Reset(Part(*root, "Coin", coin, PARTICLE_SCALE));
    effect->m_Star.Reset(Part(*root, "Star", star, PARTICLE_SCALE));
    // Nothing shows until ConversionRoutine raises the opacity.
    for (Engine::SpriteRenderer* r : {effect->m_Glow.Get(), effect->m_Coin.Get(), effect->m_Star.Get()}) r->SetAlpha(0);
    return effect;
}

Engine::Coroutine CardEntityParticleConversionAnimator::ConversionRoutine(Engine::Handle<CardEntity> target) {
    // Without a card the flare still plays, on whatever layer and order the parts already have.
    if (target) {
        const int layer = target->SortingLayer();
        const int order = target->SortingPriority() + 1;
        for (Engine::SpriteRenderer* r : {m_Glow.Get(), m_Coin.Get(), m_Star.Get()}) {
            r->SetSortingLayerId(layer);
            r->SetSortingOrder(order);
        }
    }
    // The flare: the glow swells in and fades, the coin and the star grow out of it.
    float elapsed = 0;
    bool cardHidden = false;
    while (elapsed < CONVERT_DURATION) {
        const float t = std::clamp(elapsed / CONVERT_DURATION, 0.0f, 1.0f);
        if (auto* glow = m_Glow.Get()) {
            // Peaks at t = 0.3, about 0.2 s in, then falls evenly: at t = 0.65 it is back to 0.5.
            glow->SetAlpha(t < 0.3f ? t / 0.3f : 1 - (t - 0.3f) / 0.7f);
            const float s = 0.9f + 0.35f * t;
            glow->Owner().GetTransform().SetLocalScale({s, s, 1});
        }
        // Zero until t = 0.15 (about 0.1 s, when the card is hidden) and full from t = 0.65, so
        // the particles are complete before the glow has gone.
        const float grow = std::clamp((t - 0.15f) / 0.5f, 0.0f, 1.0f);
        for (Engine::SpriteRenderer* r : {m_Coin.Get(), m_Star.Get()}) {
            if (!r) continue;
            r->SetAlpha(grow);
            // From 40% of the release scale to all of it: 0.48 up to 1.2.
            const float s = PARTICLE_SCALE * (0.4f + 0.6f * grow);
            r->Owner().GetTransform().SetLocalScale({s, s, 1});
        }
        // The star drifts up and to the right and the coin up and to the left, so they separate
        // while growing.
        if (m_Star) m_Star->Owner().GetTransform().SetLocalPosition({0.32f * grow, 0.25f * grow, 0});
        if (m_Coin) m_Coin->Owner().GetTransform().SetLocalPosition({-0.32f * grow, 0.25f * grow, 0});
        if (!cardHidden && elapsed >= CARD_HIDE_DELAY) {
            cardHidden = true;
            if (target) target->Owner().SetActive(false);
        }
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    // One long frame can carry elapsed from below the hide delay past the end of the loop; the
    // card is then hidden here.
    if (!cardHidden && target) target->Owner().SetActive(false);
    // Only the glow is switched off; the coin and star stay active for their flights.
    if (m_Glow) m_Glow->Owner().SetActive(false);
}

Engine::Coroutine CardEntityParticleConversionAnimator::CoinRoutine(Engine::Vector3 target, float duration,
                                                                     std::function<void()> onComplete) {
    // Wrapping the fixed point in a function lets the coin use the same flight as the star's
    // moving target.
    return Flight(m_Coin, [target] { return target; }, m_CoinParticleTargetScale, duration, std::move(onComplete));
}

Engine::Coroutine CardEntityParticleConversionAnimator::StarRoutine(std::function<Engine::Vector3()> target, float duration,
                                                                     std::function<void()> onComplete) {
    return Flight(m_Star, std::move(target), m_StarParticleTargetScale, duration, std::move(onComplete));
}

Engine::Coroutine CardEntityParticleConversionAnimator::Flight(Engine::Handle<Engine::SpriteRenderer> particle,
                                                                std::function<Engine::Vector3()> target, float targetScale,
                                                                float duration, std::function<void()> onComplete) {
    // A particle that is already gone ends the flight without calling onComplete.
    if (!particle) co_return;
    Engine::Transform& transform = particle->Owner().GetTransform();
    const Engine::Vector3 start = transform.Position();
    const Engine::Vector3 firstEnd = target ? target() : start;
    Engine::Vector3 scatter = Engine::Random::InsideUnitSphere() * CONTROL_SCATTER;
    scatter.z = 0;
    // The bend is chosen once, around the midpoint to the first target and up to 1.35 away. A
    // target that moves later shifts only the end of the curve, so the path does not jitter.
    const Engine::Vector3 control = Engine::Vector3{(start.x + firstEnd.x) / 2, (start.y + firstEnd.y) / 2, 0} + scatter;
    // Shrinking starts from the current scale: from 1.2 to 0.35 it passes 0.775 halfway.
    const Engine::Vector3 scaleFrom = transform.LocalScale();
    particle->SetSortingLayerId(Engine::SortingLayers::IdOf(FLIGHT_SORTING_LAYER));
    particle->SetSortingOrder(100);
    particle->SetAlpha(1);
    float elapsed = 0;
    while (elapsed < duration) {
        // Checked after every frame before transform is used, since that reference belongs to the
        // particle's object.
        if (!particle) co_return;
        const float t = elapsed / duration;
        const Engine::Vector3 end = target ? target() : firstEnd;
        const float u = 1 - t;
        // A quadratic curve: halfway it weighs the start by a quarter, the control point by half
        // and the end by a quarter.
        transform.SetPosition(start * (u * u) + control * (2 * u * t) + end * (t * t));
        const float k = std::clamp(t, 0.0f, 1.0f);
        transform.SetLocalScale({scaleFrom.x + (targetScale - scaleFrom.x) * k, scaleFrom.y + (targetScale - scaleFrom.y) * k, 1});
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    // The particle vanishes before the callback runs. A duration of zero skips the loop and comes
    // straight here.
    if (particle) particle->Owner().SetActive(false);
    if (onComplete) onComplete();
}

} // namespace Velmora::Game
