/*
 * Checks motion helpers against closed-form results: a three-anchor curve, a component that rides
 * it from an animation clip, a scale pulse, and a line with a sideways bend. The curve tests call
 * Evaluate directly and step no frames. The rider and pulse tests step frames, then read the
 * progress or time origin back from the component, so the expected value fits whichever frame the
 * stepping stopped on.
 */
#include <cmath>
#include <numbers>

#include "Code/UI/Animation/ProjectedAnimationCurve.h"
#include "Code/UI/Animation/UIBezier.h"
#include "Code/UI/Animation/UIBezierAnimator.h"
#include "Code/UI/Animation/UIPulse.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Transform.h"
#include "Tests/Engine/UI/UiFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::Vector3;
using Engine::UI::RectTransform;
using namespace UI::Animation;

// A failed EXPECT_NEAR does not end the test, so all three axes are reported, with line numbers
// that point here and not at the caller.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class MotionHelpersTest : public UiFixture {};

TEST_F(MotionHelpersTest, BezierEvaluatesItsAnchorsAndFollowsALiveTargetUntilSetFromCode) {
    auto* bezier = Engine::SceneObject::Create("Curve")->AddComponent<UIBezier>();
    bezier->SetAnchorA({0, 0, 0});
    bezier->SetAnchorB({100, 200, 0});
    bezier->SetAnchorC({400, 0, 0});
    ExpectNear(bezier->Evaluate(0), {0, 0, 0});
    ExpectNear(bezier->Evaluate(1), {400, 0, 0});
    // The quadratic weights at t = 0.5 are 0.25, 0.5 and 0.25; A is the origin and adds nothing,
    // which gives (150, 100, 0).
    ExpectNear(bezier->Evaluate(0.5f), {0.5f * 100 + 0.25f * 400, 0.5f * 200, 0});

    auto* canvas = MakeCanvas("Canvas");
    auto* mover = RectTransform::Create("Mover", &canvas->Owner());
    // The target's position is read at call time, so moving it shifts the end of the curve with no
    // further call on the bezier.
    bezier->m_TargetC = mover;
    mover->GetTransform().SetPosition({10, 20, 0});
    ExpectNear(bezier->AnchorC(), {10, 20, 0});
    mover->GetTransform().SetPosition({30, 40, 0});
    ExpectNear(bezier->Evaluate(1), {30, 40, 0});
    bezier->SetAnchorC({5, 5, 0});
    ExpectNear(bezier->AnchorC(), {5, 5, 0}); // the target is let go
}

TEST_F(MotionHelpersTest, BezierAnimatorPlacesItsObjectAtTheClipsProgress) {
    auto* bezier = Engine::SceneObject::Create("Curve")->AddComponent<UIBezier>();
    bezier->SetAnchorA({0, 0, 0});
    // With A and B both at the origin only C's t² term is left, so x = 100p², for example 25 at p
    // = 0.5.
    bezier->SetAnchorB({0, 0, 0});
    bezier->SetAnchorC({100, 0, 0});
    auto* object = Engine::SceneObject::Create("Rider");
    auto ctl = std::make_shared<Engine::AnimatorController>();
    auto& layer = ctl->AddLayer("Base Layer");
    auto clip = std::make_shared<Engine::AnimationClip>("Fly", 1.0f, false);
    clip->Curve("", "m_Progress", Engine::AnimationCurve::Linear(0, 0, 1, 1));
    // An amount held at 1 applies the whole offset, hence y = 10 at whatever progress.
    clip->Curve("", "m_OffsetAmount", Engine::AnimationCurve::Constant(0, 1, 1));
    layer.states.push_back({"Fly", clip, 1.0f});
    layer.defaultState = "Fly";
    object->AddComponent<Engine::Animator>()->SetController(ctl);
    auto* animator = object->AddComponent<UIBezierAnimator>();
    animator->m_BezierSource = bezier;
    animator->SetOffset({0, 10, 0});
    Engine::AnimationSystem::Install();
    StepUntil([&] { return animator->m_Progress >= 0.5f; }, 120);
    const float p = animator->m_Progress;
    ExpectNear(object->GetTransform().Position(), {100 * p * p, 10, 0});
}

TEST_F(MotionHelpersTest, PulseSwellsAlongAHalfSineAndSnapsBackWhenStopped) {
    auto* object = Engine::SceneObject::Create("Pulse");
    object->GetTransform().SetLocalScale({2, 2, 2});
    auto* pulse = object->AddComponent<UIPulse>();
    Step(); // first frame: scale origin and time origin
    const double start = Engine::Time::TimeSinceStart();
    // The small slack keeps rounding in the summed frame times from costing an extra frame.
    StepUntil([&] { return Engine::Time::TimeSinceStart() - start >= 0.25 - 1e-6; }, 100);
    const float p = static_cast<float>(Engine::Time::TimeSinceStart() - pulse->m_TimeOrigin);
    // At p = 0.25 this is 2 × (1 + 0.5 × sin 45°), about 2.71; the 2.5 bound below proves real
    // growth, which p near 0 would not show.
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 2 * (1 + 0.5f * std::sin(p * std::numbers::pi_v<float>)), 1e-3f);
    EXPECT_GT(object->GetTransform().LocalScale().x, 2.5f);
    // The original scale is back within the call itself, before a frame runs, and later frames
    // leave it alone.
    pulse->SetAnimate(false);
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    Step(5);
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(MotionHelpersTest, ProjectedCurveBendsToTheRightOfTravel) {
    auto* curve = Engine::SceneObject::Create("Projected")->AddComponent<ProjectedAnimationCurve>();
    curve->m_P0 = {0, 0, 0};
    curve->m_P1 = {10, 0, 2};
    // The bend is 0 at both ends, so Evaluate(0) and Evaluate(1) give P0 and P1 exactly.
    curve->m_ProjectionCurve = Engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    ExpectNear(curve->Evaluate(0), {0, 0, 0});
    ExpectNear(curve->Evaluate(1), {10, 0, 2});
    // Travelling +x, the bend points to −y: 1 × length × 0.5 at the middle.
    ExpectNear(curve->Evaluate(0.5f), {5, -0.5f * curve->Magnitude(), 1});

    curve->m_P1 = curve->m_P0; // no line: no direction, no bend
    ExpectNear(curve->LineDirection(), {0, 0, 0});
    EXPECT_FLOAT_EQ(curve->Magnitude(), 0);
    ExpectNear(curve->Evaluate(0.5f), {0, 0, 0});
    // atan2(0, 0) is 0, so this expects ProjectionAngle to be +π/2 for a line without length.
    EXPECT_NEAR(std::atan2(0.0f, 0.0f) - curve->ProjectionAngle(), -std::numbers::pi_v<float> / 2, 1e-6f);
}

} // namespace
} // namespace Velmora::Tests
