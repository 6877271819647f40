#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Render/QuadBatch.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Velmora::Engine {

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 1;
};

// A simple emitter in world space: particles start at the object's position (within a circle), fly with a
// start velocity plus a random spread, fall with gravity, and fade through a colour over their life. It
// draws on the shared sorting like any renderer. It keeps its own random stream, so effects never shift a
// seeded game's draws.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
    };

    // Settings (change before or while playing).
    float duration = 1.0f;      // one emission cycle
    bool loop = false;
    bool playOnEnable = false;
    float startDelay = 0.0f;
    float startLifetime = 1.0f;
    float lifetimeSpread = 0.0f; // ± seconds
    float startSize = 0.1f;      // world units
    float endSizeScale = 1.0f;   // size at the end of life, relative to the start
    Vector3 startVelocity{0, 1, 0};
    float velocitySpread = 0.5f; // random extra speed in any xy direction, up to this
    Vector3 gravity{0, -9.81f, 0};
    float emitRadius = 0.0f;
    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    std::shared_ptr<Sprite> sprite; // white square when null

    // Starts emitting after the start delay (from a fresh cycle); with children, their systems too.
    void Play(bool withChildren = true);
    // Stops emitting; particles alive finish their life unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_playing && m_delayLeft <= 0; }
    // Playing or with particles still alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    void Seed(std::uint32_t seed) { m_rng = seed ? seed : 1; }

    void Simulate(float dt);
    bool WantsDraw() const override { return Renderer::WantsDraw() && !m_particles.empty(); }
    void Draw(RenderContext& context, const Camera* camera) override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    float Random01();
    void Spawn();
    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_delayLeft = 0;
    float m_cycleTime = 0;
    float m_emitDebt = 0;
    size_t m_nextBurst = 0;
    std::uint32_t m_rng = 0x9E3779B9u;
    QuadBatch m_batch;
};

} // namespace Velmora::Engine
