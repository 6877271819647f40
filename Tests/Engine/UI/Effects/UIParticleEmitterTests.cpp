/*
 * Drives a particle emitter on a UI canvas and checks particle counts, motion, coordinate spaces
 * and drawing. The first three tests stop the emitter and then call Simulate or Emit by hand, so
 * they depend on fixed steps and not on frames. The last one leaves it to the frame loop and reads
 * pixels from an off-screen target. Settings are changed through a reference to the emitter's own
 * configuration, so they apply to the calls that follow.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Effects/UIParticleEmitter.h"
#include "Engine/UI/Effects/UiEffectSprites.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

class UIParticleEmitterTests : public UiFixture {
protected:
    // Builds an emitter that does nothing until told to. Adding the component starts it playing,
    // so it is stopped and cleared first; a fixed seed, a zero rate and equal minimum and maximum
    // values then remove chance from the counts and the motion.
    UIParticleEmitter* MakeEmitter(Vector2 at = {}) {
        Canvas* canvas = MakeCanvas("Canvas");
        auto* rt = RectTransform::Create("Emitter", &canvas->Owner());
        rt->SetSizeDelta({100, 100});
        rt->SetAnchoredPosition(at);
        auto* e = rt->Owner().AddComponent<UIParticleEmitter>();
        e->Stop(true);
        e->SetSeed(7);
        auto& s = e->Config();
        s.rateOverTime = 0;
        s.lifetimeMin = s.lifetimeMax = 1;
        s.speedMin = s.speedMax = 0;
        return e;
    }
};

// Steps of a quarter second are exact in binary, so ages meet lifetimes exactly.
constexpr float DT = 0.25f;

TEST_F(UIParticleEmitterTests, BurstsRateAndDelayGiveExactCountsAndLifetimesAtFixedSteps) {
    UIParticleEmitter* e = MakeEmitter();
    auto& s = e->Config();
    s.looping = false;
    s.duration = 1;
    // The burst fields are start time, particle count, number of repeats and the interval between
    // repeats.
    s.bursts = {{0.0f, 10, 1, 0.0f}};
    e->Play();
    int counts[6];
    for (int& c : counts) {
        e->Simulate(DT);
        c = e->ParticleCount();
    }
    // Born at the first step, all ten live for exactly one second; the single cycle has ended by then.
    EXPECT_EQ(counts[0], 10);
    EXPECT_EQ(counts[3], 10);
    EXPECT_EQ(counts[4], 0);
    // The emitter counts as alive while particles remain, even when stopped, so both checks are
    // needed to show that it has finished.
    EXPECT_FALSE(e->IsPlaying());
    EXPECT_FALSE(e->IsAlive());

    struct Case {
        const char* name;
        float rate, delay, lifetime;
        std::vector<UIParticleEmitter::Burst> bursts;
        std::vector<int> expected; // particle count after each step
    };
    // A rate of 6 gives 1.5 particles a step, and the carried fraction makes the totals 1, 3, 4,
    // 6. The repeated burst fires at 0.5 and 0.75 seconds, then again at 1.5 and 1.75, because the
    // cycle length is still the one second set above.
    for (const Case& c : {
             Case{"rate 8/s, half-second life", 8, 0, 0.5f, {}, {2, 4, 4, 4, 4}},
             Case{"rate 6/s carries fractions", 6, 0, 10, {}, {1, 3, 4, 6, 7, 9}},
             Case{"delayed burst at zero", 0, 0.5f, 10, {{0.0f, 5, 1, 0.0f}}, {0, 5, 5}},
             Case{"looping repeated bursts", 0, 0, 10, {{0.5f, 3, 2, 0.25f}}, {0, 3, 6, 6, 6, 9, 12, 12}},
         }) {
        SCOPED_TRACE(c.name);
        s.looping = true;
        s.rateOverTime = c.rate;
        s.startDelay = c.delay;
        s.lifetimeMin = s.lifetimeMax = c.lifetime;
        s.bursts = c.bursts;
        // Clearing before Play drops the particles of the previous case and starts the cycle from
        // zero; otherwise they would add to these counts.
        e->Stop(true);
        e->Play();
        std::vector<int> got;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            e->Simulate(DT);
            got.push_back(e->ParticleCount());
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(UIParticleEmitterTests, MotionLimitsAndStop) {
    UIParticleEmitter* e = MakeEmitter();
    auto& s = e->Config();
    s.direction = 0;
    s.spread = 0;
    s.speedMin = s.speedMax = 100;
    s.gravity = {0, -100};
    s.lifetimeMin = s.lifetimeMax = 10;
    // Emit works on a stopped emitter, so exactly one particle exists.
    e->Emit(1);
    for (int i = 0; i < 4; ++i) e->Simulate(DT);
    const auto& p = e->Particles().front();
    EXPECT_NEAR(p.position.x, 100, 1e-3f);
    // Gravity changes the velocity before the position moves, so the four steps fall at speeds 25,
    // 50, 75 and 100, giving -62.5 in total. Moving first would give -37.5.
    EXPECT_NEAR(p.position.y, -0.25f * (25 + 50 + 75 + 100), 1e-3f);
    EXPECT_NEAR(p.age, 1.0f, 1e-6f);

    // The particle limit holds for bursts; Stop keeps the live ones, Stop(clear) drops them.
    s.maxParticles = 50;
    // One particle is already alive, so only 49 of the 500 fit.
    e->Emit(500);
    EXPECT_EQ(e->ParticleCount(), 50);
    e->Play();
    e->Stop();
    EXPECT_FALSE(e->IsPlaying());
    EXPECT_TRUE(e->IsAlive());
    e->Stop(true);
    EXPECT_EQ(e->ParticleCount(), 0);
}

TEST_F(UIParticleEmitterTests, CanvasSpaceParticlesStayWhereTheyWereEmitted) {
    UIParticleEmitter* e = MakeEmitter({100, 0});
    e->Config().sizeMin = e->Config().sizeMax = 10;
    // Vertices 0 and 2 are opposite corners, so their midpoint is the particle's centre, given in
    // the emitter's own coordinates.
    auto centreOfFirstQuad = [&] {
        UiMesh mesh;
        e->PopulateMesh(mesh, {});
        return (mesh.vertices[0].position + mesh.vertices[2].position) * 0.5f;
    };
    for (auto space : {UIParticleEmitter::SimulationSpace::Local, UIParticleEmitter::SimulationSpace::Canvas}) {
        bool canvasSpace = space == UIParticleEmitter::SimulationSpace::Canvas;
        SCOPED_TRACE(canvasSpace ? "canvas" : "local");
        auto* rt = e->Rect();
        rt->SetAnchoredPosition({100, 0});
        e->Config().space = space;
        e->Stop(true);
        e->Emit(1);
        // The emitter moves by (200, 50) after emitting. A local particle moves with it and stays
        // at its origin, while a canvas particle stays behind and so appears at (-200, -50) from
        // the emitter.
        rt->SetAnchoredPosition({300, 50});
        Vector2 local = centreOfFirstQuad();
        EXPECT_NEAR(local.x, canvasSpace ? -200 : 0, 1e-3f);
        EXPECT_NEAR(local.y, canvasSpace ? -50 : 0, 1e-3f);
    }
}

TEST_F(UIParticleEmitterTests, RunsOnTheFrameLoopDrawsOnItsCanvasAndDiesWithItsObject) {
    OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.Valid());
    Canvas* canvas = MakeCanvas("Canvas");
    auto* rt = RectTransform::Create("Emitter", &canvas->Owner());
    auto* e = rt->Owner().AddComponent<UIParticleEmitter>(); // plays when enabled
    e->SetSprite(UiEffectSprites::Get(UiEffectSprites::Kind::SoftDot));
    auto& s = e->Config();
    s.speedMin = s.speedMax = 0;
    s.sizeMin = s.sizeMax = 60;
    s.rateOverTime = 0;
    // With the rate at zero, this single burst is the only source of particles.
    s.bursts = {{0.0f, 1, 1, 0.0f}};
    s.startColorA = s.startColorB = Color{1, 0.8f, 0.2f, 1};
    Step(1);
    EXPECT_TRUE(e->IsPlaying());
    EXPECT_EQ(e->ParticleCount(), 1);
    // Clearing to black first means that any colour read back comes from the drawn frame.
    target.Context().Clear(Color::Black());
    FrameLoop::Draw(target.Context());
    // The second sample is 40 pixels to the side, beyond the 30-unit half width of the sprite.
    Color centre = target.ReadPixel(540, 960), away = target.ReadPixel(540 + 40, 960);
    EXPECT_GT(centre.r, 0.8f);
    EXPECT_GT(centre.g, 0.6f);
    EXPECT_LT(away.r, 0.05f);

    // Inactive objects do not simulate; enabling again restarts the emission.
    rt->Owner().SetActive(false);
    // Copied by value while the object is inactive, so the exact comparison after three frames
    // shows that no time was added.
    float age = e->Particles().front().age;
    Step(3);
    EXPECT_EQ(e->Particles().front().age, age);
    rt->Owner().SetActive(true);
    // Enabling drops the old particle at once, and the burst fires again only on the next frame.
    EXPECT_EQ(e->ParticleCount(), 0);
    Step(1);
    EXPECT_EQ(e->ParticleCount(), 1);

    // The handle is taken while the emitter exists and turns false once it is gone. The raw
    // pointer gives no such sign and must not be used after the destruction.
    Handle<UIParticleEmitter> handle(e);
    SceneObject::Destroy(&rt->Owner());
    Step(2);
    EXPECT_FALSE(handle);
    // The target still holds the earlier picture, so it must be cleared before a dark centre can
    // prove that nothing is drawn.
    target.Context().Clear(Color::Black());
    FrameLoop::Draw(target.Context());
    EXPECT_LT(target.ReadPixel(540, 960).r, 0.05f);
}

} // namespace
} // namespace Velmora::Tests
