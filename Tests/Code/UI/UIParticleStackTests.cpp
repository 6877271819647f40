/*
 * Drives bursts of particles that fly to a target registered for their type, and checks values,
 * choice of target, events and failures. A test registers a target first, because creating a stack
 * without a matching one throws. The stack is then configured by chained calls, started with Begin
 * and stepped until Completed. Targets sit in a static registry shared by all stacks, so the
 * fixture resets it around each test. Arrivals reach both the target's own callbacks and the
 * stack's events.
 */
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/UIParticle.h"
#include "Code/UI/UIParticleTarget.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Tests/Engine/UI/UiFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::Vector3;
using Engine::UI::RectTransform;
using UI::UIParticle;
using UI::UIParticleTarget;
using UI::Animation::UIParticleStack;
using Type = UIParticle::ParticleType;

// A target that counts what reaches it.
class CountingTarget : public UIParticleTarget {
public:
    // Assigned, not added: a later burst replaces this number, while received and value add up
    // over every burst the target gets.
    void OnPrepare(const std::vector<UIParticle*>& particles) override { prepared = static_cast<int>(particles.size()); }
    void OnParticleRecieved(UIParticle& particle) override {
        ++received;
        value += particle.Value();
    }
    int prepared = 0, received = 0, value = 0;
};

class UIParticleStackTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The registry outlives a single test, so it is emptied before this test makes its own
        // targets.
        UIParticle::ResetTargetsForTests();
        m_Canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        UiFixture::TearDown();
        // Cleared after the base teardown, so nothing left in the registry at that point reaches
        // the next test.
        UIParticle::ResetTargetsForTests();
    }
    CountingTarget* MakeTarget(const char* name, Engine::Vector2 at, Type type = Type::Coin) {
        auto* rt = RectTransform::Create(name, &m_Canvas->Owner());
        rt->SetSizeDelta({80, 80});
        rt->SetAnchoredPosition(at);
        // The object stays inactive until the component has its type, so the target is first
        // enabled with the right type and not with the default one.
        rt->Owner().SetActive(false);
        auto* target = rt->Owner().AddComponent<CountingTarget>();
        target->m_ParticleType = type;
        rt->Owner().SetActive(true);
        return target;
    }
    Engine::UI::Canvas* m_Canvas = nullptr;
};

TEST_F(UIParticleStackTest, TheTotalIsSplitEvenlyWithTheRemainderOnTheLastParticle) {
    MakeTarget("Target", {0, 600});
    struct Case {
        int total, count, each, last;
    };
    // Each share is total / count rounded down and the last particle takes what is left: 25 over
    // 10 gives nine shares of 2 and a last one of 25 - 18 = 7. With 5 over 10 the share is 0 and
    // the last particle carries everything.
    for (Case c : {Case{25, 10, 2, 7}, Case{5, 10, 0, 5}, Case{100, 10, 10, 10}, Case{7, 1, 7, 7}}) {
        auto* stack = UIParticleStack::Create(Type::Coin, m_Canvas->Owner(), {}, c.count)->DistributeTotalValueAmongstParticles(c.total);
        auto particles = stack->Particles();
        ASSERT_EQ(static_cast<int>(particles.size()), c.count);
        int sum = 0;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(particles[i]->Value(), i == c.count - 1 ? c.last : c.each) << c.total << "/" << c.count;
            // Both ways of reaching a particle, by the list and by index, must show the same
            // value.
            EXPECT_EQ(stack->ParticleAt(i).Renderer->Value(), particles[i]->Value());
            sum += particles[i]->Value();
        }
        EXPECT_EQ(sum, c.total);
    }
}

TEST_F(UIParticleStackTest, TheTargetRegisteredLastReceivesAndTheOtherTakesOverWhenItIsDisabled) {
    auto* first = MakeTarget("First", {-300, 600});
    auto* second = MakeTarget("Second", {300, 600});
    auto* stack = UIParticleStack::Create(Type::Coin, m_Canvas->Owner(), {540, 400, 0}, 3)->Begin();
    ASSERT_TRUE(StepUntil([&] { return stack->Completed(); }, 200));
    EXPECT_EQ(second->received, 3);
    EXPECT_EQ(first->received, 0);
    second->Owner().SetActive(false);
    // A new stack is made after the disable, so its lookup can find only the first target; the
    // second one's count then has to stay at 3.
    stack = UIParticleStack::Create(Type::Coin, m_Canvas->Owner(), {540, 400, 0}, 2)->Begin();
    ASSERT_TRUE(StepUntil([&] { return stack->Completed(); }, 200));
    EXPECT_EQ(first->received, 2);
    EXPECT_EQ(second->received, 3);
}

TEST_F(UIParticleStackTest, ABurstWithoutATargetThrowsAndLeavesNothingBehind) {
    // A target does exist, but for another type, so the failure comes from the type and not from
    // an empty registry.
    MakeTarget("Hearts", {0, 0}, Type::Heart);
    try {
        UIParticleStack::Create(Type::Coin, m_Canvas->Owner(), {}, 5);
        FAIL() << "expected the missing-target error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "failed to resolve UIParticleTarget for type: Coin");
    }
    EXPECT_TRUE(Engine::Log::Contains("failed to resolve UIParticleTarget for type: Coin", Engine::LogLevel::Error));
    EXPECT_TRUE(Engine::Log::Contains("[UIParticle] <color=yellow>no particle target found for: Coin</color>",
                                      Engine::LogLevel::Information));
    // The failed Create must leave neither a stack nor loose particles in the scene, as the caller
    // got no pointer with which to destroy them.
    EXPECT_TRUE(Engine::SceneManager::FindComponents<UIParticleStack>(true).empty());
    EXPECT_TRUE(Engine::SceneManager::FindComponents<UIParticle>(true).empty());
}

TEST_F(UIParticleStackTest, ParticlesLandOnTheLiveTargetAndTheStackCompletesOnce) {
    auto* target = MakeTarget("Target", {0, 600});
    auto* moving = RectTransform::Create("Moving", &m_Canvas->Owner());
    auto* stack = UIParticleStack::Create(Type::Coin, m_Canvas->Owner(), {540, 300, 0}, 8)
                      ->SetStartingScale(0)
                      ->EnableScaleOut()
                      ->EnableTrail()
                      ->SetPositionTarget(*moving)
                      ->DistributeTotalValueAmongstParticles(80)
                      ->Begin();
    // The target hears of all eight particles before the first frame is stepped.
    EXPECT_EQ(target->prepared, 8);
    std::vector<std::string> events;
    std::vector<Vector3> landed;
    // Handlers can be added after Begin because no particle arrives until frames are stepped. The
    // particle is matched by address, which relies on ParticleAt returning the stored object and
    // not a copy.
    stack->OnParticleReachedTarget.Add([&](UIParticleStack& s, UIParticleStack::Particle& p) {
        events.push_back("reached");
        for (int i = 0; i < s.ParticleCount(); ++i)
            if (&s.ParticleAt(i) == &p) landed.push_back(s.ParticleAt(i).Transform->GetTransform().Position());
    });
    stack->OnParticleStackComplete.Add([&](UIParticleStack&) { events.push_back("complete"); });
    int frame = 0;
    // The target moves every frame, so aiming at its starting point would miss. Its z of 3 shows
    // that landing flattens z to 0.
    auto where = [&] { return Vector3{100.0f + 10 * frame, 1500.0f - 5 * frame, 3}; };
    // The frame cap ends the loop if the burst never completes; the assertion after it then fails.
    while (!stack->Completed() && frame < 200) {
        moving->GetTransform().SetPosition(where());
        ++frame;
        Step();
        if (!stack->Completed()) {
            // Mid-flight an icon is at full size (the clamp cuts the 1.35 overshoot).
            if (frame == 20) EXPECT_FLOAT_EQ(stack->ParticleAt(0).Transform->GetTransform().LocalScale().x, 1.0f);
        }
    }
    ASSERT_TRUE(stack->Completed());
    // Eight arrivals and one completion, with the completion last.
    ASSERT_EQ(events.size(), 9u);
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 1);
    EXPECT_EQ(target->received, 8);
    EXPECT_EQ(target->value, 80);
    // Each icon landed where the moving target was in its last frame (the move of that frame), at z = 0,
    // shrunk away, and was switched off.
    for (const Vector3& p : landed) {
        EXPECT_EQ(p.z, 0.0f);
        // Passing x = 500 means that no particle landed before the target had been moved more than
        // 40 times.
        EXPECT_GT(p.x, 100.0f + 10 * 40);
    }
    const Vector3 last = landed.back();
    // The loop raises frame after moving the target but before the step, so the position used in
    // the last step belongs to frame - 1.
    frame -= 1;
    EXPECT_NEAR(last.x, where().x, 1e-3f);
    EXPECT_NEAR(last.y, where().y, 1e-3f);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(stack->ParticleAt(i).Renderer->Owner().ActiveSelf());
    EXPECT_NEAR(stack->ParticleAt(7).Transform->GetTransform().LocalScale().x, 0.0f, 1e-4f);
    // Further frames after the end must not raise the completion event again.
    Step(30);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 1);
}

TEST_F(UIParticleStackTest, BurstPointsLieWithinTheForceAndAngleRanges) {
    MakeTarget("Target", {0, 600});
    const Vector3 origin{540, 960, 0};
    // Takes the expected centre direction in degrees. It needs no Begin and no frames, since the
    // impulse points are already set when the stack is configured.
    auto check = [&](UIParticleStack* stack, float base) {
        // Dividing by the stack's world unit removes the canvas scale, so the lengths compare with
        // the plain range 0.6 to 1.
        const float unit = stack->WorldUnit();
        for (int i = 0; i < stack->ParticleCount(); ++i) {
            const Vector3 d = stack->ParticleAt(i).ImpulsePosition - origin;
            const float length = std::sqrt(d.x * d.x + d.y * d.y) / unit;
            EXPECT_GE(length, 0.6f - 1e-4f);
            EXPECT_LE(length, 1.0f + 1e-4f);
            // Subtracting the base can leave the range of ±180: a direction of 170° against a base
            // of -90 gives 260, which the loops below wrap to -100.
            float angle = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float> - base;
            while (angle > 180) angle -= 360;
            while (angle < -180) angle += 360;
            EXPECT_LE(std::fabs(angle), 30.0f + 1e-3f);
        }
    };
    check(UIParticleStack::Create(Type::Coin, m_Canvas->Owner(), origin, 40), 0);
    // The angle is set after Create, so the setter has to work out the existing impulse points
    // again.
    check(UIParticleStack::Create(Type::Coin, m_Canvas->Owner(), origin, 40)->SetImpuseAngle(-90), -90);
    auto* still = UIParticleStack::Create(Type::Coin, m_Canvas->Owner(), origin, 3)->DisableImpulse();
    EXPECT_EQ(still->ParticleAt(1).ImpulsePosition, origin);
}

TEST_F(UIParticleStackTest, BeginAndSplitNeedParticles) {
    MakeTarget("Target", {0, 600});
    // Creating an empty stack is allowed; starting it or sharing a value out over it is what
    // throws.
    auto* empty = UIParticleStack::Create(Type::Coin, m_Canvas->Owner(), {}, 0);
    EXPECT_THROW(empty->Begin(), std::runtime_error);
    EXPECT_THROW(empty->DistributeTotalValueAmongstParticles(10), std::runtime_error);
}

TEST_F(UIParticleStackTest, ARoutineWaitsForTheBurstToComplete) {
    MakeTarget("Target", {0, 600});
    auto* stack = UIParticleStack::Create(Type::Coin, m_Canvas->Owner(), {540, 300, 0}, 4)->Begin();
    bool done = false;
    auto* host = Engine::SceneObject::Create("Host")->AddComponent<UIParticleTarget>();
    // The lambda captures nothing and takes its data as parameters, which are kept in the
    // coroutine frame. Captures would live in the temporary closure, which is gone before the
    // routine resumes. The flag is still a reference, so the local must outlive the routine.
    host->StartCoroutine([](UIParticleStack* s, bool& flag) -> Engine::Coroutine {
        co_await s->WaitForCompletion();
        flag = true;
    }(stack, done));
    // Still waiting after 30 frames shows that the routine really suspends and does not run
    // straight through.
    Step(30);
    EXPECT_FALSE(done);
    ASSERT_TRUE(StepUntil([&] { return done; }, 200));
    EXPECT_TRUE(stack->Completed());
}

// A handler that throws ends only that particle's routine, with an error line; the others land and the
// burst completes, so a routine waiting on it goes on.
TEST_F(UIParticleStackTest, AFailingArrivalHandlerEndsOnlyItsOwnParticle) {
    auto* target = MakeTarget("Target", {0, 600});
    auto* stack = UIParticleStack::Create(Type::Coin, m_Canvas->Owner(), {540, 300, 0}, 4)->Begin();
    int reached = 0;
    stack->OnParticleReachedTarget.Add([&](UIParticleStack&, UIParticleStack::Particle&) {
        // The count rises before the throw, so the failing call is included in the 4 expected
        // below.
        if (++reached == 2) throw std::runtime_error("handler failure");
    });
    bool waited = false;
    target->StartCoroutine([](UIParticleStack* s, bool& flag) -> Engine::Coroutine {
        co_await s->WaitForCompletion();
        flag = true;
    }(stack, waited));
    ASSERT_TRUE(StepUntil([&] { return waited; }, 200));
    EXPECT_EQ(reached, 4);
    // The target is credited with all four, including the particle whose handler threw.
    EXPECT_EQ(target->received, 4);
    EXPECT_TRUE(Engine::Log::Contains("handler failure", Engine::LogLevel::Error));
}

} // namespace
} // namespace Velmora::Tests
