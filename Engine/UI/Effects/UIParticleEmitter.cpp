/*
 * Simulates particles on the CPU and turns the live ones into textured quads. Each update passes a
 * time step to Simulate, which ages and moves the existing particles before emitting, so a new
 * particle first moves on the next step. Emission is driven by m_emittedUntil, the cycle time
 * already served, and m_rateCarry, the fraction of a particle still owed; Play resets both.
 */
#include "Engine/UI/Effects/UIParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Effects/UiEffectSpace.h"
#include "Engine/UI/Effects/UiEffectSprites.h"

namespace Velmora::Engine::UI {
namespace {
std::uint32_t g_seedCounter = 0x2545F491u;

// Leaves out the translation, because a velocity has a direction and length but no place.
Vector2 Linear(const Affine2& m, Vector2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }
} // namespace

UIParticleEmitter::UIParticleEmitter() {
    m_raycastTarget = false;
    // Each new emitter advances the shared counter, so emitters built one after another start from
    // different seeds.
    g_seedCounter = g_seedCounter * 1664525u + 1013904223u;
    SetSeed(g_seedCounter);
}

float UIParticleEmitter::Next01() {
    // xorshift32: visual noise only, independent of the engine's seeded generator.
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and strictly below 1. The
    // state cannot get stuck at 0, because SetSeed replaces a zero seed and these shifts never
    // turn a non-zero state into zero.
    return static_cast<float>(m_rng >> 8) / static_cast<float>(1u << 24);
}

void UIParticleEmitter::OnEnable() {
    if (!m_settings.playOnEnable) return;
    Clear();
    Play();
}

void UIParticleEmitter::OnUpdate() {
    Simulate(m_settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void UIParticleEmitter::Play() {
    m_playing = true;
    m_time = 0;
    m_rateCarry = 0;
    // Starting at -1 rather than 0 lets a burst at time 0 pass the strict "greater than" test in
    // Simulate.
    m_emittedUntil = -1;
}

void UIParticleEmitter::Stop(bool clear) {
    m_playing = false;
    if (clear) Clear();
}

void UIParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void UIParticleEmitter::EmitOne() {
    const Settings& s = m_settings;
    // At the limit the request is dropped, not queued, and no random numbers are drawn for it.
    if (static_cast<int>(m_particles.size()) >= std::max(0, s.maxParticles)) return;
    Particle p;
    switch (s.shape) {
    case Shape::Point: break;
    case Shape::Circle: {
        // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
        // radius, and that inner circle holds a quarter of the area.
        float a = Range(0, 2 * Mathf::PI), r = s.radius * std::sqrt(Next01());
        p.position = {std::cos(a) * r, std::sin(a) * r};
        break;
    }
    case Shape::Rect:
        if (auto* rt = Rect()) {
            Engine::Rect r = rt->GetRect();
            p.position = {Range(r.x, r.xMax()), Range(r.y, r.yMax())};
        }
        break;
    }
    float angle = (s.direction + Range(-s.spread * 0.5f, s.spread * 0.5f)) * Mathf::Deg2Rad;
    float speed = Range(s.speedMin, s.speedMax);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    if (s.space == SimulationSpace::Canvas) {
        Affine2 m = UiEffectSpace::CanvasFromLocal(Owner());
        p.position = m.Apply(p.position);
        p.velocity = Linear(m, p.velocity);
    }
    // The floor keeps the division of age by lifetime in PopulateMesh finite.
    p.lifetime = std::max(1e-3f, Range(s.lifetimeMin, s.lifetimeMax));
    p.size = Range(s.sizeMin, s.sizeMax);
    p.rotation = Range(s.rotationMin, s.rotationMax);
    p.angularVelocity = Range(s.angularVelocityMin, s.angularVelocityMax);
    p.color = Color::Lerp(s.startColorA, s.startColorB, Next01());
    m_particles.push_back(p);
}

void UIParticleEmitter::Simulate(float dt) {
    // The negated test turns away NaN as well as zero and negative steps.
    if (!(dt > 0)) return;
    const Settings& s = m_settings;
    // A damping of 2 over 0.1 s keeps 0.8 of the velocity. The clamp stops a long step from
    // reversing it.
    float keep = std::max(0.0f, 1 - s.damping * dt);
    std::erase_if(m_particles, [&](Particle& p) {
        p.age += dt;
        if (p.age >= p.lifetime) return true;
        p.velocity = (p.velocity + s.gravity * dt) * keep;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        return false;
    });
    if (!m_playing) return;
    m_time += dt;
    float cur = m_time - s.startDelay;
    if (cur < 0) return;
    float dur = std::max(s.duration, 1e-3f);
    float end = s.looping ? cur : std::min(cur, dur);
    float start = std::max(m_emittedUntil, 0.0f);
    if (end > start) {
        // At 10 per second and 0.016 s steps, 0.16 of a particle is added each time; the seventh
        // step reaches 1.12, emits one and carries 0.12.
        m_rateCarry += std::max(0.0f, s.rateOverTime) * (end - start);
        int n = static_cast<int>(m_rateCarry);
        m_rateCarry -= static_cast<float>(n);
        Emit(n);
    }
    // Compared with m_emittedUntil, not start, so a step that ends exactly at 0 still fires the
    // bursts placed there.
    if (end > m_emittedUntil) {
        int firstLoop = static_cast<int>(std::floor(start / dur)), lastLoop = static_cast<int>(std::floor(end / dur));
        // A one-shot run ends at dur, where the floor would give loop 1 and repeat the bursts.
        if (!s.looping) firstLoop = lastLoop = 0;
        for (int loop = firstLoop; loop <= lastLoop; ++loop)
            for (const Burst& b : s.bursts)
                for (int i = 0; i < std::max(1, b.cycles); ++i) {
                    float offset = b.time + static_cast<float>(i) * std::max(0.0f, b.interval);
                    if (offset > dur) break;
                    float t = static_cast<float>(loop) * dur + offset;
                    // The interval is open at the start and closed at the end, so a burst on a
                    // step boundary fires once. With a duration of 1, a burst at 0.25 falls at
                    // 1.25 in the second loop and fires in the step from 1.2 to 1.3.
                    if (t > m_emittedUntil && t <= end) Emit(b.count);
                }
        m_emittedUntil = end;
    }
    // Tested after emitting, so the last stretch up to dur is still served.
    if (!s.looping && cur >= dur) m_playing = false;
}

void UIParticleEmitter::PopulateMesh(UiMesh& mesh, const Engine::Rect&) {
    const Settings& s = m_settings;
    Affine2 toLocal;
    // Canvas-space particles are taken back into the emitter's current local space, which cancels
    // its movement since they were emitted.
    if (s.space == SimulationSpace::Canvas) toLocal = UiEffectSpace::CanvasFromLocal(Owner()).Inverse();
    bool sized = !s.sizeOverLife.Keys().empty();
    for (const Particle& p : m_particles) {
        float t = p.age / p.lifetime;
        float half = p.size * 0.5f * (sized ? std::max(0.0f, s.sizeOverLife.Evaluate(t)) : 1.0f);
        if (half <= 0) continue;
        Color c = p.color * s.colorOverLife.Evaluate(t) * m_color;
        if (c.a <= 0) continue;
        float r = p.rotation * Mathf::Deg2Rad;
        // ey is ex turned by 90 degrees, so the four corners form a rotated square.
        Vector2 ex{std::cos(r) * half, std::sin(r) * half}, ey{-ex.y, ex.x};
        Vector2 q[4] = {p.position - ex - ey, p.position - ex + ey, p.position + ex + ey, p.position + ex - ey};
        if (s.space == SimulationSpace::Canvas)
            for (auto& v : q) v = toLocal.Apply(v);
        mesh.AddQuad(UiVertex{q[0], c, {0, 1}}, UiVertex{q[1], c, {0, 0}}, UiVertex{q[2], c, {1, 0}},
                     UiVertex{q[3], c, {1, 1}});
    }
}

TextureId UIParticleEmitter::ResolveTexture(RenderContext& ctx) {
    std::shared_ptr<UiSprite> sprite = m_sprite ? m_sprite : UiEffectSprites::Get(UiEffectSprites::Kind::Sparkle);
    return sprite->Bind(ctx);
}

void UIParticleEmitter::Render(UiRenderer& renderer, const DrawState& state) {
    if (m_particles.empty()) return;
    m_mesh.Clear();
    PopulateMesh(m_mesh, {});
    if (m_mesh.vertices.empty()) return;
    // The colour was applied per particle; only the tint and material multipliers remain.
    renderer.Submit(ResolveTexture(renderer.Context()), m_mesh, state, EffectiveTint());
}

} // namespace Velmora::Engine::UI
