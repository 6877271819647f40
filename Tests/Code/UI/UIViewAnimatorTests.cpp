/*
 * Checks that a view animator completes its entry, exit and fades with or without a state machine.
 * Make builds an object whose animator has a controller or none; a test then starts an animation,
 * advances frames with Step and reads completion events, flags, wait objects and captured log
 * lines. Without a playable state, completion arrives inside the call, so those checks need no
 * frames, while the timed ones count frames of a sixtieth of a second. The typed variant is tested
 * for how it finds its view.
 */
#include <stdexcept>

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Tests/Code/UI/ViewTestFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::Log;
using Engine::LogLevel;
using UI::UIViewAnimator;

class UIViewAnimatorTest : public ViewFixture {
protected:
    // A null controller leaves out the Animator component altogether, which gives the case without
    // a state machine. The default name is part of the log lines the tests look for.
    static UIViewAnimator* Make(std::shared_ptr<Engine::AnimatorController> controller, const char* name = "Popup") {
        auto* o = Engine::SceneObject::Create(name);
        if (controller) o->AddComponent<Engine::Animator>()->SetController(std::move(controller));
        return o->AddComponent<UIViewAnimator>();
    }
};

TEST_F(UIViewAnimatorTest, WithoutAStateMachineEntryAndExitCompleteInsideTheCall) {
    UIViewAnimator* a = Make(nullptr);
    int entries = 0, exits = 0;
    a->OnEntryAnimationComplete.Add([&] { ++entries; });
    a->OnExitAnimationComplete.Add([&] { ++exits; });
    a->AnimateEntry();
    EXPECT_EQ(entries, 1);
    a->AnimateExit();
    a->AnimateExit(); // the flag stays set, the event is raised again
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(a->ExitAnimationComplete());
    EXPECT_FALSE(a->WaitForEntryAnimation()->KeepWaiting()); // made after the flag: ends at once
    EXPECT_FALSE(a->PlayAnimation("View Entry"));
    EXPECT_TRUE(Log::Contains("Popup failed to play animation as Animator 'm_ViewAnimator' component reference is null",
                              LogLevel::Error));
}

TEST_F(UIViewAnimatorTest, AMissingEntryStateWarnsAndCompletesAtOnce) {
    auto empty = std::make_shared<Engine::AnimatorController>();
    // With Idle alone, both default states are absent, so entry and exit each take the warning
    // path.
    empty->AddLayer("Base Layer").states.push_back({"Idle", nullptr, 1.0f});
    UIViewAnimator* a = Make(empty);
    bool done = false;
    a->OnEntryAnimationComplete.Add([&] { done = true; });
    a->AnimateEntry();
    EXPECT_TRUE(done);
    EXPECT_TRUE(Log::Contains("Trying to play default entry animation View Entry on go: Popup when it doesn't exist",
                              LogLevel::Warning));
    a->AnimateExit();
    EXPECT_TRUE(Log::Contains("Trying to play default exit animation View Exit on go: Popup when it doesn't exist",
                              LogLevel::Warning));
}

TEST_F(UIViewAnimatorTest, TheEntryStateIsPlayedToItsEnd) {
    UIViewAnimator* a = Make(HalfSecondEntryAndExit());
    a->AnimateEntry();
    auto wait = a->WaitForEntryAnimation();
    EXPECT_TRUE(wait->KeepWaiting());
    // 20 frames are about 0.33 s of the 0.5 s entry; at most 20 more reach 0.67 s, past its end.
    Step(20);
    EXPECT_FALSE(a->EntryAnimationComplete());
    ASSERT_TRUE(StepUntil([&] { return !wait->KeepWaiting(); }, 20));
    // Drops earlier lines, so the message checked below has to come from the call on the disabled
    // Animator.
    Engine::Log::ClearCaptured();
    a->Owner().GetComponent<Engine::Animator>()->SetEnabled(false);
    EXPECT_TRUE(a->PlayAnimation("View Exit")); // still attempted
    EXPECT_TRUE(Log::Contains("can't play animation as Animator component is disabled", LogLevel::Information));
}

TEST_F(UIViewAnimatorTest, FadeOutAddsACanvasGroupAndCallsBackAtTheEnd) {
    UIViewAnimator* a = Make(nullptr);
    bool done = false;
    a->FadeOut(0.25f, [&] { done = true; });
    auto* group = a->Owner().GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // 8 frames are 0.13 s of the 0.25 s fade; with up to 10 more, 0.3 s, it must be over.
    Step(8);
    EXPECT_FALSE(done);
    ASSERT_TRUE(StepUntil([&] { return done; }, 10));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    a->FadeIn(0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Step(20);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

class TypedAnimator : public UI::UIViewAnimatorOf<PlainView> {
public:
    int prepared = 0;

protected:
    void OnPrepareAnimation(PlainView*) override { ++prepared; }
};

TEST_F(UIViewAnimatorTest, ATypedAnimatorResolvesItsViewOnceOrThrows) {
    auto* o = Engine::SceneObject::Create("Typed");
    auto* lonely = o->AddComponent<TypedAnimator>();
    try {
        lonely->AnimateEntry();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "failed to resolve expected PlainView reference");
    }
    auto* view = o->AddComponent<PlainView>();
    // The failed lookup is not remembered: with a PlainView now on the same object, the same
    // animator resolves it. Two entries then prepare once.
    lonely->AnimateEntry();
    lonely->AnimateEntry();
    EXPECT_EQ(lonely->prepared, 1);
    EXPECT_EQ(lonely->View(), view);
}

TEST_F(UIViewAnimatorTest, WaitForAnimationNeedsAStateMachine) {
    try {
        UI::WaitForAnimation wait(nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Animator reference cannot be null");
    }
}

} // namespace
} // namespace Velmora::Tests
