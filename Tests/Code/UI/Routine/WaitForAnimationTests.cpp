#include <gtest/gtest.h>

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::AnimationClip;
using Engine::AnimatorController;

// A state machine of two layers, advanced by the animation system every frame as in the game: layer 0
// loops a one-second "Idle", layer 1 rests in "Rest" until its half-second "Pulse" is played.
class WaitForAnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AnimationSystem::Install();
        auto controller = std::make_shared<AnimatorController>();
        auto& base = controller->AddLayer("Base Layer");
        base.states.push_back({"Idle", std::make_shared<AnimationClip>("Idle", 1.0f, true), 1.0f});
        auto& overlay = controller->AddLayer("Overlay");
        overlay.states.push_back({"Rest", nullptr, 1.0f});
        overlay.states.push_back({"Pulse", std::make_shared<AnimationClip>("Pulse", 0.5f, false), 1.0f});
        overlay.states.push_back({"Other", std::make_shared<AnimationClip>("Other", 2.0f, false), 1.0f});
        animator = Engine::SceneObject::Create("animated")->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        runner = Engine::SceneObject::Create("runner")->AddComponent<Runner>();
    }
    struct Runner : Engine::Component {};
    // Frames (of 1/60 s) until a wait made now ends; -1 when it has not ended after three seconds.
    int FramesUntilEnd(std::function<UI::WaitForAnimation()> make) {
        auto ended = std::make_shared<long long>(-1);
        const long long start = Engine::Time::FrameCount();
        runner->StartCoroutine([](std::function<UI::WaitForAnimation()> m, std::shared_ptr<long long> out) -> Engine::Coroutine {
            co_await m();
            *out = Engine::Time::FrameCount();
        }(std::move(make), ended));
        for (int i = 0; i < 180 && *ended < 0; ++i) Step();
        return *ended < 0 ? -1 : static_cast<int>(*ended - start);
    }
    Engine::Animator* animator = nullptr;
    Runner* runner = nullptr;
};

TEST_F(WaitForAnimationTest, AWaitOnALayerFollowsThatLayersStateOnly) {
    Step();
    animator->Play("Pulse", 1);
    // Half a second of the pulse on layer 1, while layer 0 keeps looping its longer state.
    const int pulse = FramesUntilEnd([this] { return UI::WaitForAnimation(animator, 1); });
    EXPECT_GE(pulse, 29);
    EXPECT_LE(pulse, 31);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    // Layer 0: its looping state ends the wait after one pass (normalised time 1), not at the pulse's end.
    const float into = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const int idle = FramesUntilEnd([this] { return UI::WaitForAnimation(animator); });
    EXPECT_NEAR(idle / 60.0f, 1.0f - into, 0.05f);
}

TEST_F(WaitForAnimationTest, AWaitEndsWhenItsLayerMovesToAnotherState) {
    Step();
    animator->Play("Pulse", 1);
    UI::WaitForAnimation wait(animator, 1);
    EXPECT_EQ(wait.LayerIndex(), 1);
    EXPECT_TRUE(wait.KeepWaiting());
    Step(3);
    animator->Play("Other", 1); // two seconds long, but another state
    EXPECT_FALSE(wait.KeepWaiting());
    // A wait on the other layer does not notice the change.
    UI::WaitForAnimation base(animator, 0);
    animator->Play("Pulse", 1);
    EXPECT_TRUE(base.KeepWaiting());
}

} // namespace
} // namespace Velmora::Tests
