/*
 * Advances the tween engine by hand in chosen time steps and checks what it wrote to a transform,
 * colour, camera or captured variable. The easing test calls the curve functions directly. The
 * others use a fixture that clears and installs the shared TweenSystem, start tweens through a
 * chained builder, move time with Step(count, seconds) and compare against values worked out
 * beforehand. Besides interpolation they pin down lifetime rules: when completion is reported,
 * what a kill leaves behind and what happens once a target is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Time/Time.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;

namespace {

class Tweens_ : public Velmora::Tests::EngineFixture {
protected:
    // TweenSystem is static, and some tests end with tweens still running whose callbacks hold
    // references to that test's locals. KillAll therefore has to come before the first Step of the
    // next test.
    void SetUp() override {
        EngineFixture::SetUp();
        TweenSystem::KillAll();
        TweenSystem::Install();
    }
    SceneObject* Obj() { return SceneObject::Create("t"); }
};

TEST(Easing, KnownValuesAndEnds) {
    // Default follows the same formula as OutQuad, 1 - (1 - t)^2: 0.5 gives 0.75 and 0.25 gives
    // 0.4375. The Back curves leave the 0 to 1 range, about 1.088 for OutBack at half time and
    // about -0.1 for InOutBack at a quarter, so only the input may be clamped, not the result.
    struct Case {
        Ease ease;
        float t;
        float want;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::Default, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutSine, 0.25f, (1.0f - std::cos(3.14159265f / 4)) / 2},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
    };
    for (auto& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.want, 1e-5f) << static_cast<int>(c.ease);
    // A curve that missed 0 or 1 at its ends would make a tween jump at the start or stop short of
    // its target.
    for (Ease e : {Ease::Default, Ease::Linear, Ease::InQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack,
                   Ease::InOutBack}) {
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(e, 2.0f), 1.0f, 1e-6f); // clamped
    }
}

TEST_F(Tweens_, LinearMoveAtFixedStepsCompletesOnceOnTheLastStep) {
    auto* o = Obj();
    int completed = 0;
    Tweens::Move(o->GetTransform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    const float want[] = {1, 2, 3, 4};
    // The callback count is checked before each step, so a completion reported any earlier than
    // the fourth step (4 x 0.25 s = 1 s) fails here.
    for (float w : want) {
        EXPECT_EQ(completed, 0);
        Step(1, 0.25f);
        EXPECT_NEAR(o->GetTransform().Position().x, w, 1e-5f);
    }
    EXPECT_EQ(completed, 1);
    // Stepping on past the end shows that a finished tween has left the running list and cannot
    // report completion again.
    Step(3, 0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenSystem::RunningCount(), 0u);
}

TEST_F(Tweens_, DelayLeftoverCarriesIntoTheSameStepAndStartValueIsReadWhenTheDelayEnds) {
    auto* o = Obj();
    auto h = Tweens::MoveLocalX(o->GetTransform(), 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.1f);
    o->GetTransform().SetLocalPosition({2, 5, 0}); // moved before the tween starts: that is the start
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().x, 2.0f);
    // Total time is now 0.05 + 0.25 = 0.3 s, less the 0.1 s delay. The move covers 2 to 10, so x
    // is 2 + 8 * 0.2 = 3.6; dropping the leftover of the delay would leave x behind.
    Step(1, 0.25f); // 0.2 s past the delay
    EXPECT_NEAR(o->GetTransform().LocalPosition().x, 2.0f + 8.0f * 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().y, 5.0f); // x only
    EXPECT_TRUE(h.IsActive());
}

TEST_F(Tweens_, DefaultEaseAtHalfTime) {
    auto* o = Obj();
    Tweens::Scale(o->GetTransform(), 3.0f, 1.0f);
    // Half of the 1 s duration: the default ease gives 0.75, so the scale goes from 1 towards 3
    // and stands at 2.5.
    Step(2, 0.25f);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 1.0f + 2.0f * 0.75f, 1e-5f);
}

TEST_F(Tweens_, PunchScaleShakesAndReturnsExactlyToItsScale) {
    auto* o = Obj();
    o->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    bool done = false;
    Tweens::PunchScale(o->GetTransform(), {0.2f, 0.2f, 0}, 0.5f, 6, 0.5f).OnComplete([&] { done = true; });
    float maxDev = 0;
    // 29 steps of 1/60 s reach 0.483 s, just short of the 0.5 s duration, so every sample is taken
    // while the shake is still running.
    for (int i = 0; i < 29; ++i) {
        Step(1, 1.0f / 60.0f);
        maxDev = std::max(maxDev, std::fabs(o->GetTransform().LocalScale().x - 0.8f));
    }
    EXPECT_GT(maxDev, 0.05f);
    EXPECT_LE(maxDev, 0.2f + 1e-5f);
    // Two steps rather than one: 31/60 s is clearly past 0.5 s, so the result does not hang on how
    // thirty rounded steps add up.
    Step(2, 1.0f / 60.0f);
    EXPECT_TRUE(done);
    // Compared without a tolerance, since a small error left by each punch would add up when the
    // same object is punched repeatedly.
    EXPECT_EQ(o->GetTransform().LocalScale(), (Vector3{0.8f, 0.8f, 1}));
}

TEST_F(Tweens_, KillWithAndWithoutCompleting) {
    auto* o = Obj();
    int calls = 0;
    auto a = Tweens::MoveX(o->GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
    Step(2, 0.25f);
    // Killed at half time without completing, so x stays at 0.5 through the four further steps and
    // the callback is not run.
    a.Kill(false);
    Step(4, 0.25f);
    EXPECT_NEAR(o->GetTransform().Position().x, 0.5f, 1e-5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(a.IsActive());

    auto b = Tweens::MoveY(o->GetTransform(), 2.0f, 1.0f).OnComplete([&] { ++calls; });
    b.Kill(true); // before it ever stepped: jumps to the end
    EXPECT_FLOAT_EQ(o->GetTransform().Position().y, 2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(b.IsComplete());
}

TEST_F(Tweens_, TweenDiesSilentlyWithItsTarget) {
    auto* o = Obj();
    bool called = false;
    auto h = Tweens::Move(o->GetTransform(), {1, 1, 0}, 1.0f).OnComplete([&] { called = true; });
    Step(1, 0.1f);
    SceneObject::Destroy(o);
    Step(20, 0.1f); // the object is freed: the tween must not touch it
    EXPECT_FALSE(called);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(TweenSystem::RunningCount(), 0u);
}

TEST_F(Tweens_, KillHandleKillsOnScopeExitAndKillTweensOf) {
    auto* o = Obj();
    {
        // The plain handle converts to an owning one, which kills the tween in its destructor.
        // Only 0.1 s of the 1 s move has passed, so the tween cannot have ended by itself.
        TweenKillHandle k = Tweens::MoveX(o->GetTransform(), 5.0f, 1.0f);
        Step(1, 0.1f);
        EXPECT_TRUE(k.IsActive());
    }
    EXPECT_EQ(TweenSystem::RunningCount(), 0u);
    Tweens::MoveX(o->GetTransform(), 5.0f, 1.0f);
    Tweens::Scale(o->GetTransform(), 2.0f, 1.0f);
    // The count of 2 relies on the scoped tween above being gone already. Passing true completes
    // both tweens, which puts position and scale at their end values without any step.
    EXPECT_EQ(TweenSystem::KillTweensOf(o, true), 2);
    EXPECT_FLOAT_EQ(o->GetTransform().Position().x, 5.0f);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 2.0f);
}

TEST_F(Tweens_, CurveDrivenFloatColourAlphaAndCameraSize) {
    auto* o = Obj();
    float value = 0;
    // The curve replaces the ease. At t = 0.25 it gives 3t^2 - 2t^3 = 0.1875 - 0.03125 = 0.15625,
    // so the value is 1.5625.
    Tweens::FloatFromTo(*o, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
        .SetCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
    Color color = Color::White();
    // The colour is reached only through the getter and setter, so it need not belong to a
    // component. Fading alpha from 1 to 0 gives 0.75 after a quarter, and red must stay untouched.
    Tweens::Alpha(*o, [&] { return color; }, [&](Color c) { color = c; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    auto* cam = o->AddComponent<Camera>();
    cam->SetOrthographicSize(5.0f);
    Tweens::CameraSize(*cam, 7.0f, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_NEAR(value, 10.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-4f);
    EXPECT_NEAR(color.a, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_NEAR(cam->OrthographicSize(), 5.5f, 1e-5f);
}

TEST_F(Tweens_, SpriteTweenDiesWithItsRendererNotJustItsObject) {
    auto* o = Obj();
    auto* r = o->AddComponent<SpriteRenderer>();
    auto h = Tweens::SpriteAlpha(*r, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_NEAR(r->Alpha(), 0.75f, 1e-5f);
    // Only the component is destroyed. A tween tied to the object's lifetime alone would go on
    // writing to a renderer that no longer exists.
    SceneObject::Destroy(r);
    Step(2, 0.25f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(o->IsAlive());
}

TEST_F(Tweens_, ScaledAndUnscaledTime) {
    auto* o = Obj();
    float a = 0, b = 0;
    Tweens::FloatFromTo(*o, 0, 1, 1.0f, [&](float v) { a = v; }).SetEase(Ease::Linear);
    Tweens::FloatFromTo(*o, 0, 1, 1.0f, [&](float v) { b = v; }).SetEase(Ease::Linear).SetUpdateUnscaled();
    // Two steps of 0.25 s are 0.5 s of real time but 0.25 s of scaled time, which separates the
    // two tweens. The scale is static, so it is put back before the checks.
    Time::SetTimeScale(0.5f);
    Step(2, 0.25f);
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(a, 0.25f, 1e-5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
}

class Waiter : public Component {
public:
    bool resumed = false;
    // The handle is taken by value, so the coroutine frame keeps its own copy while it is
    // suspended.
    Coroutine Run(TweenHandle h) {
        co_await h.WaitForCompletion();
        resumed = true;
    }
};

TEST_F(Tweens_, CoroutineAwaitsCompletion) {
    auto* o = Obj();
    auto* w = o->AddComponent<Waiter>();
    auto h = Tweens::MoveX(o->GetTransform(), 1.0f, 0.5f);
    w->StartCoroutine(w->Run(h));
    Step(1, 0.25f);
    EXPECT_FALSE(w->resumed);
    // The tween ends in the first of these two steps; the second leaves room for the coroutine to
    // be resumed a step later.
    Step(2, 0.25f);
    EXPECT_TRUE(w->resumed);
}

TEST_F(Tweens_, CompletionCallbackCanStartAndKillTweens) {
    auto* o = Obj();
    TweenHandle second;
    // With a duration of 10 s this tween can only become inactive because the callback kills it.
    auto other = Tweens::Scale(o->GetTransform(), 9.0f, 10.0f);
    Tweens::MoveX(o->GetTransform(), 1.0f, 0.1f).OnComplete([&] {
        other.Kill();
        second = Tweens::MoveX(o->GetTransform(), 0.0f, 0.1f).SetEase(Ease::Linear);
    });
    Step(1, 0.1f);
    // The new tween lasts as long as the step that started it. Being still active proves that it
    // was not advanced within that same step.
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(other.IsActive());
    Step(1, 0.05f);
    EXPECT_NEAR(o->GetTransform().Position().x, 0.5f, 1e-5f);
}

} // namespace
