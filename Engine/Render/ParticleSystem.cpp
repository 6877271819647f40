/*
 * Emits, moves and draws particles held in one list. OnLateUpdate feeds the frame time to
 * Simulate, which moves and expires the existing particles, then turns elapsed cycle time into
 * Emit and Spawn calls. Play resets the cycle state that Simulate advances, while Stop ends
 * emission and leaves living particles to age out unless asked to clear them. Draw only reads the
 * list, building one quad per visible particle for a single flush.
 */
#include "Engine/Render/DrawChanges.h"
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine {

namespace {
std::shared_ptr<Sprite> DefaultSprite() {
    static std::shared_ptr<Sprite> s = Sprite::White();
    return s;
}
} // namespace

// The state must not be zero, since xorshift would then return zero forever; Seed replaces 0 with
// 1 for that reason.
float ParticleSystem::Random01() {
    // xorshift32: small, fast and ours.
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    // Dropping 8 bits leaves 24, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(m_rng >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play(bool withChildren) {
    m_playing = true;
    m_delayLeft = startDelay;
    m_cycleTime = 0;
    m_emitDebt = 0;
    m_nextBurst = 0;
    // Simulate walks the bursts with one forward index, so they must be in time order. Bursts
    // added during play stay unsorted until the next Play.
    std::stable_sort(bursts.begin(), bursts.end(), [](auto& a, auto& b) { return a.time < b.time; });
    if (withChildren)
        for (auto* c : Owner().Children())
            for (auto* p : c->GetComponentsInChildren<ParticleSystem>(true)) p->Play(false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    m_playing = false;
    if (clear) m_particles.clear();
    if (withChildren)
        for (auto* c : Owner().Children())
            for (auto* p : c->GetComponentsInChildren<ParticleSystem>(true)) p->Stop(false, clear);
}

void ParticleSystem::Clear(bool withChildren) {
    m_particles.clear();
    if (withChildren)
        for (auto* c : Owner().Children())
            for (auto* p : c->GetComponentsInChildren<ParticleSystem>(true)) p->Clear(false);
}

void ParticleSystem::Spawn() {
    // Spawns over the cap are dropped, not queued for later.
    if (static_cast<int>(m_particles.size()) >= maxParticles) return;
    Particle p;
    Vector3 origin = GetTransform().Position();
    float angle = Random01() * 2.0f * Mathf::PI;
    // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
    // the circle holding a quarter of the area.
    float r = emitRadius * std::sqrt(Random01());
    p.position = origin + Vector3{std::cos(angle) * r, std::sin(angle) * r, 0};
    float va = Random01() * 2.0f * Mathf::PI;
    float vs = velocitySpread * Random01();
    p.velocity = startVelocity + Vector3{std::cos(va) * vs, std::sin(va) * vs, 0};
    // The floor keeps the lifetime positive, as Draw divides by it.
    p.lifetime = std::max(0.01f, startLifetime + (Random01() * 2.0f - 1.0f) * lifetimeSpread);
    p.size = startSize;
    m_particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : m_particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Runs before emission, so particles born in this step start at age 0 and first move in the
    // next one.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_playing) return;
    float t = dt;
    if (m_delayLeft > 0) {
        m_delayLeft -= t;
        if (m_delayLeft > 0) return;
        t = -m_delayLeft; // the rest of the step emits
        m_delayLeft = 0;
    }
    float end = m_cycleTime + t;
    // One pass per cycle the step touches. With duration 1, cycle time 0.9 and t 0.3, the first
    // pass emits for 0.1 s, the second for 0.2 s. A duration of zero or less must break out, or
    // subtracting it would never end the loop.
    while (true) {
        float cycleEnd = std::min(end, duration);
        while (m_nextBurst < bursts.size() && bursts[m_nextBurst].time <= cycleEnd) Emit(bursts[m_nextBurst++].count);
        // Fractions carry over: at rate 10, steps of 0.016 s add 0.16 each, so the seventh reaches
        // 1.12, spawns one and keeps 0.12.
        m_emitDebt += (cycleEnd - m_cycleTime) * rateOverTime;
        int n = static_cast<int>(m_emitDebt);
        m_emitDebt -= static_cast<float>(n);
        Emit(n);
        m_cycleTime = cycleEnd;
        if (end < duration || duration <= 0) break;
        if (!loop) {
            m_playing = false;
            break;
        }
        end -= duration;
        m_cycleTime = 0;
        m_nextBurst = 0;
    }
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnLateUpdate() {
    // Tested before the step, so the update in which the last particle expires is still noted.
    if (IsAlive()) DrawChanges::Note();
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Draw(RenderContext& context, const Camera* camera) {
    if (!camera) return;
    auto s = sprite ? sprite : DefaultSprite();
    TargetMapping map = TargetMapping::Of(*camera, context);
    Color tint = MaterialTint();
    float ppu = camera->PixelsPerUnit(context.Height());
    Vector2 uv0 = s->UvMin(), uv1 = s->UvMax();
    Vector2 uvs[4] = {{uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}, {uv0.x, uv0.y}};
    m_batch.Clear();
    for (auto& p : m_particles) {
        float life = Mathf::Clamp01(p.age / p.lifetime);
        Color c = Color::Lerp(startColor, endColor, life) * tint;
        if (c.a <= 0) continue;
        // Half the side in pixels: size 0.1 at 100 pixels per unit and scale 1 gives 5.
        float half = p.size * Mathf::LerpUnclamped(1.0f, endSizeScale, life) * ppu * 0.5f;
        Vector2 center = map.ToTarget(p.position);
        Vector2 corners[4] = {center + Vector2{-half, half}, center + Vector2{half, half}, center + Vector2{half, -half},
                              center + Vector2{-half, -half}};
        m_batch.AddQuad(corners, uvs, c);
    }
    m_batch.Flush(context, s->GetTexture()->IsSolidWhite() ? 0 : s->GetTexture()->Bind(context));
}

} // namespace Velmora::Engine
