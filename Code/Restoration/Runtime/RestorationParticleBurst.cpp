/*
 * Builds a burst of UI images at an object's place in the view and animates them until the burst
 * destroys its own object. Spawn creates a holder and gives each particle under it a random size,
 * direction, speed and spin. From then on OnUpdate drives them by frame time: it counts down the
 * delay with the particles transparent, then moves, turns and fades them over LIFETIME seconds.
 */
#include "Code/Restoration/Runtime/RestorationParticleBurst.h"

#include <cmath>

#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Restoration/Runtime/RestorationSceneCamera.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Random/Random.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::Restoration::Playback {

RestorationParticleBurst* RestorationParticleBurst::Spawn(RestorationScene& scene, Engine::SceneObject& over,
                                                          const std::string& kind, float delay) {
    if (!KnownKind(kind)) return nullptr;
    auto* camera = scene.Owner().GetComponentInChildren<RestorationSceneCamera>(true);
    // Without a camera, or without content on it, the burst is parented to the scene's root
    // object; without a camera it also sits at offset zero.
    Engine::SceneObject* content = camera && camera->m_Content ? camera->m_Content : &scene.Owner();
    const Engine::Vector3 at = camera ? camera->PositionOf(over) : Engine::Vector3{};
    auto* rt = Engine::UI::RectTransform::Create("ParticleBurst (" + kind + ")", content);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({10, 10});
    rt->SetAnchoredPosition({at.x, at.y});
    auto* burst = rt->Owner().AddComponent<RestorationParticleBurst>();
    burst->m_Delay = std::max(0.0f, delay);
    const bool sparkle = kind == "sparkle";
    const Engine::Color colour = sparkle ? Engine::Color{1.0f, 0.92f, 0.55f, 1} : Engine::Color{0.78f, 0.7f, 0.6f, 1};
    auto sprite = Engine::UI::UiShapes::Icon(sparkle ? Engine::UI::IconKind::Star : Engine::UI::IconKind::Circle, 48, colour);
    const int count = sparkle ? 14 : 18;
    for (int i = 0; i < count; ++i) {
        auto* p = Engine::UI::RectTransform::Create("Particle", &rt->Owner());
        p->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        const float size = Engine::Random::Range(sparkle ? 22.0f : 16.0f, sparkle ? 46.0f : 40.0f);
        p->SetSizeDelta({size, size});
        auto* image = p->Owner().AddComponent<Engine::UI::Image>();
        image->SetSprite(sprite);
        image->SetRaycastTarget(false);
        const float angle = Engine::Random::Range(0.0f, 6.2831853f);
        const float speed = Engine::Random::Range(140.0f, sparkle ? 420.0f : 260.0f);
        // Cosine and sine turn the angle into a direction that is scaled by the speed, and
        // sparkles get 60 extra upwards. Angle 0 at speed 200 gives (200, 60) for sparkles and
        // (200, 0) for dust.
        burst->m_Particles.push_back(
            {Engine::Handle<Engine::UI::Image>(image), {std::cos(angle) * speed, std::sin(angle) * speed + (sparkle ? 60.0f : 0.0f)},
             Engine::Random::Range(-180.0f, 180.0f)});
    }
    return burst;
}

void RestorationParticleBurst::OnUpdate() {
    const float dt = Engine::Time::DeltaTime();
    if (m_Delay > 0) {
        m_Delay -= dt;
        for (auto& p : m_Particles)
            if (auto* image = p.image.Get()) image->SetAlpha(0);
        // The frame that uses up the delay returns here too, so ageing starts on the next frame
        // and any time left over is dropped.
        return;
    }
    m_Age += dt;
    const float life = std::min(1.0f, m_Age / LIFETIME);
    for (auto& p : m_Particles) {
        auto* image = p.image.Get();
        if (!image) continue;
        auto* rt = image->Owner().GetComponent<Engine::UI::RectTransform>();
        Engine::Vector2 pos = rt->AnchoredPosition();
        // Drag takes away speed in proportion to 2.2 * dt, and a downward pull of 240 * dt is
        // added to y. With dt 0.1, a velocity of (100, 100) becomes (78, 54), and the position
        // step below uses this new value.
        p.velocity = {p.velocity.x * (1 - 2.2f * dt), p.velocity.y * (1 - 2.2f * dt) - 240 * dt};
        rt->SetAnchoredPosition({pos.x + p.velocity.x * dt, pos.y + p.velocity.y * dt});
        Engine::Vector3 e = image->Owner().GetTransform().LocalRotation().EulerAngles();
        image->Owner().GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, e.z + p.spin * dt));
        // Alpha rises during the first fifth of the life and falls over the rest: life 0.1 gives
        // 0.5, 0.2 gives 1 and 0.6 gives 0.5 again.
        const float alpha = life < 0.2f ? life / 0.2f : 1 - (life - 0.2f) / 0.8f;
        image->SetAlpha(std::max(0.0f, alpha));
    }
    // Destruction comes after the loop, once the last step has brought the particles' alpha down
    // to zero.
    if (m_Age >= LIFETIME) Engine::SceneObject::Destroy(&Owner());
}

} // namespace Velmora::Restoration::Playback
