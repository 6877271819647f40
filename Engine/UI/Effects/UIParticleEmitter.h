#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/UI/Effects/UiGradient.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Engine::UI {

// Emits small images in canvas units and draws them through its canvas like any graphic (draw order,
// masks, canvas-group alpha; the Graphic colour tints every particle). Simulated once a frame while its
// object is active (scaled or unscaled time), or by hand with Simulate. Particles are drawn oldest first,
// all from one sprite, in one batch. Its random stream is its own, so effects never shift a seeded game.
class UIParticleEmitter : public Graphic {
public:
    enum class SimulationSpace {
        Local, // particles move with the emitter
        Canvas // particles stay where they were emitted when the emitter moves
    };
    enum class Shape { Point, Circle, Rect };
    struct Burst {
        float time = 0; // seconds into each emission cycle
        int count = 10;
        int cycles = 1;
        float interval = 0.1f;
    };
    struct Settings {
        float duration = 1;      // length of one emission cycle, seconds
        bool looping = true;
        bool playOnEnable = true; // restarts (cleared) each time the object is enabled
        float startDelay = 0;
        float rateOverTime = 10; // particles per second
        std::vector<Burst> bursts;
        float lifetimeMin = 1, lifetimeMax = 1;
        float speedMin = 200, speedMax = 300; // canvas units per second
        float direction = 90;                  // degrees, 0 = right, counter-clockwise
        float spread = 360;                    // full cone angle, degrees
        Vector2 gravity{0, 0};                 // canvas units per second²
        float damping = 0;                     // fraction of the speed lost per second
        Shape shape = Shape::Point;
        float radius = 0; // circle shape
        float sizeMin = 32, sizeMax = 32;
        AnimationCurve sizeOverLife;     // multiplier over normalised age; empty = 1
        Color startColorA = Color::White(), startColorB = Color::White(); // each particle picks between
        UiGradient colorOverLife;        // multiplied in over normalised age; empty = white
        float rotationMin = 0, rotationMax = 0;               // degrees
        float angularVelocityMin = 0, angularVelocityMax = 0; // degrees per second
        int maxParticles = 200;
        bool useUnscaledTime = false;
        SimulationSpace space = SimulationSpace::Local;
    };
    struct Particle {
        Vector2 position, velocity; // local or canvas space, by the settings
        float age = 0, lifetime = 1;
        float size = 32;
        float rotation = 0, angularVelocity = 0;
        Color color = Color::White();
    };

    UIParticleEmitter();

    Settings& Config() { return m_settings; }
    const Settings& Config() const { return m_settings; }
    // Null draws the default sparkle.
    void SetSprite(std::shared_ptr<UiSprite> sprite) { m_sprite = std::move(sprite); }
    const std::shared_ptr<UiSprite>& Sprite() const { return m_sprite; }
    void SetSeed(std::uint32_t seed) { m_rng = seed ? seed : 0x9E3779B9u; }

    // Starts emitting from the beginning of the first cycle (the start delay included); live particles stay.
    void Play();
    // Stops emitting; the live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    // Emits `count` particles now (within the particle limit), playing or not.
    void Emit(int count);
    // Advances the emitter by `dt` seconds: ages and moves the particles, removes the dead, emits new ones.
    void Simulate(float dt);

    bool IsPlaying() const { return m_playing; }
    // Playing or with live particles.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    // Seconds since Play.
    float PlayTime() const { return m_time; }

    void PopulateMesh(UiMesh& mesh, const Engine::Rect& rect) override;
    TextureId ResolveTexture(RenderContext& ctx) override;
    void Render(UiRenderer& renderer, const DrawState& state) override;
    bool IsRaycastHit(Vector2) override { return false; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    float Next01();
    float Range(float a, float b) { return a + (b - a) * Next01(); }
    void EmitOne();

    Settings m_settings;
    std::shared_ptr<UiSprite> m_sprite;
    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_time = 0;
    float m_rateCarry = 0;
    float m_emittedUntil = -1; // emission time (after the start delay) already emitted for
    std::uint32_t m_rng;
};

} // namespace Velmora::Engine::UI
