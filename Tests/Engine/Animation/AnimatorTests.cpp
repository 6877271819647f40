/*
 * Drives an Animator through a small state machine and checks the state it reports, the values it
 * writes and the events it fires. The fixture hangs a panel with a Face child under a shared
 * controller, and its callbacks count into fixture members that the tests read. Most tests advance
 * time by calling Update by hand; one installs the animation system and steps the frame loop
 * instead. The last test builds its own controller from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;

namespace {

// Builds the controller used by the fixture: a looping Idle of 1 s, a View Entry of 0.5 s that
// returns to Idle by itself, and a View Exit that no transition leaves. The times in the tests are
// counted from these lengths, so changing a clip means recomputing them.
std::shared_ptr<AnimatorController> MakeController() {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddParameter("open", AnimatorParameterType::Bool).AddParameter("exit", AnimatorParameterType::Trigger);
    // Kept as a reference because the states and transitions below must land in the controller's
    // own layer, not in a copy.
    auto& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    auto idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
    idle->Curve("", "scale.x", AnimationCurve::Linear(0, 1, 1, 2)).Event(0.5f, "OnPulse");
    auto entry = std::make_shared<AnimationClip>("entry", 0.5f, false);
    // The first argument of Curve is the path from the animated object: empty for the panel
    // itself, "Face" for the child of that name. m_DissolveAmount is delivered through the
    // function the fixture binds under the same name, so the spelling must match in both places.
    entry->Curve("", "position.y", AnimationCurve::Linear(0, 0, 0.5f, 1))
        .Curve("", "m_DissolveAmount", AnimationCurve::Linear(0, 1, 0.5f, 0))
        .Curve("Face", "alpha", AnimationCurve::Linear(0, 0, 0.5f, 1))
        .Event(0.25f, "OnShown", "half", 2.0f, 3);
    auto exit = std::make_shared<AnimationClip>("exit", 0.2f, false);
    layer.states = {{"Idle", idle, 1.0f}, {"View Entry", entry, 1.0f}, {"View Exit", exit, 1.0f}};
    // A row gives source, target, conditions, whether to wait for the exit time, and that time in
    // passes of the clip. View Entry has no condition and leaves after one pass, 1.0 * 0.5 s. The
    // empty source stands for any state, which lets "exit" fire from View Entry.
    layer.transitions = {
        {"Idle", "View Entry", {{"open", ConditionMode::If, 0}}, false, 1.0f},
        {"View Entry", "Idle", {}, true, 1.0f},
        {"", "View Exit", {{"exit", ConditionMode::If, 0}}, false, 1.0f},
    };
    return ctl;
}

class Animators : public Velmora::Tests::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture must be set up before scene objects are created.
        EngineFixture::SetUp();
        root = SceneObject::Create("panel");
        face = SceneObject::Create("Face", root)->AddComponent<SpriteRenderer>();
        animator = root->AddComponent<Animator>();
        animator->SetController(MakeController());
        animator->BindFloat("m_DissolveAmount", [this](float v) { dissolve = v; });
        animator->RegisterEvent("OnShown", [this](const AnimationEvent& e) {
            ++shown;
            lastEvent = e;
        });
        animator->RegisterEvent("OnPulse", [this](const AnimationEvent&) { ++pulses; });
        animator->SetAfterApply([this] { ++applied; });
    }
    SceneObject* root = nullptr;
    SpriteRenderer* face = nullptr;
    Animator* animator = nullptr;
    // The curve runs from 1 to 0, so -1 shows that no value has been delivered yet.
    float dissolve = -1;
    int shown = 0, pulses = 0, applied = 0;
    AnimationEvent lastEvent;
};

TEST_F(Animators, ZeroUpdateEntersTheDefaultStateWithItsFullPathHash) {
    auto before = animator->GetCurrentAnimatorStateInfo(0);
    // The default state is already reported before the first Update.
    EXPECT_EQ(before.name, "Idle");
    animator->Update(0);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 1.0f);
    // A step of zero length still counts as a full pass: it applies the pose once and calls the
    // after-apply hook.
    EXPECT_EQ(applied, 1);
    // The hash is a fixed function of the text (CRC-32), stable across runs and builds.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<std::int32_t>(0xCBF43926u));
}

TEST_F(Animators, LoopingStateNormalisedTimeCountsPassesAndEventsFireOncePerPass) {
    for (int i = 0; i < 15; ++i) animator->Update(0.1f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    // Fifteen steps of 0.1 s on a 1 s clip give 1.5: the whole part counts finished passes, the
    // fraction is the position in the current one. The scale curve uses only the fraction, 1 +
    // 0.5.
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);
    EXPECT_NEAR(root->GetTransform().LocalScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(pulses, 2); // at 0.5 and 1.5
}

TEST_F(Animators, PlayStartsFromTheBeginningAppliesValuesAndFiresEventsOnce) {
    animator->Update(0.3f);
    EXPECT_TRUE(animator->Play("View Entry"));
    animator->Update(0.1f);
    animator->Update(0.1f);
    // Only 0.2 s of View Entry has run and OnShown sits at 0.25 s; the 0.3 s spent in Idle does
    // not carry over. The next step goes from 0.2 to 0.3 and fires it.
    EXPECT_EQ(shown, 0);
    // At 0.2 of 0.5 s the clip is 0.4 through, so dissolve has fallen by 0.4 and alpha has risen
    // to 0.4.
    EXPECT_NEAR(dissolve, 1.0f - 0.4f, 1e-4f);
    EXPECT_NEAR(face->Alpha(), 0.4f, 1e-4f);
    animator->Update(0.1f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(lastEvent.stringParameter, "half");
    EXPECT_EQ(lastEvent.intParameter, 3);
    animator->Update(0.1f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("View Entry"));
    EXPECT_NEAR(info.normalizedTime, 0.8f, 1e-4f);
    animator->Update(0.1f); // reaches its exit time: back to Idle
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Idle has no position curve, so the last value written by View Entry stays in place.
    EXPECT_NEAR(root->GetTransform().LocalPosition().y, 1.0f, 1e-4f);
    for (int i = 0; i < 10; ++i) animator->Update(0.1f);
    EXPECT_EQ(shown, 1);

    // Replaying restarts it.
    animator->Play(Animator::StringToHash("Base Layer.View Entry"));
    // Play resets the time at once, without waiting for an Update. The 0.3 s step then passes 0.25
    // s again, so the event fires a second time.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
    animator->Update(0.3f);
    EXPECT_EQ(shown, 2);
}

TEST_F(Animators, BoolAndTriggerTransitionsAndTriggersAreConsumed) {
    int entered = 0;
    animator->OnStateEnter("View Exit", [&](const AnimatorStateInfo&) { ++entered; });
    animator->Update(0);
    animator->SetBool("open", true);
    animator->Update(0.05f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("View Entry"));
    animator->SetTrigger("exit");
    animator->Update(0.05f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("View Exit"));
    // The trigger is cleared by the transition that used it. Left set, it would still satisfy the
    // any-state transition on the next step, and the entry count below guards against such a
    // repeat.
    EXPECT_FALSE(animator->GetBool("exit"));
    animator->Update(0.05f);
    EXPECT_EQ(entered, 1);
}

TEST_F(Animators, HasStateAndUnknownPlay) {
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("View Exit")));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.View Exit")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Popup Open")));
    // The controller has one layer, so index 1 is out of range and must give false rather than
    // fail.
    EXPECT_FALSE(animator->HasState(1, Animator::StringToHash("Idle")));
    EXPECT_FALSE(animator->Play("Popup Open"));
    EXPECT_TRUE(Velmora::Engine::Log::Contains("[Animator]"));
}

TEST_F(Animators, FrameLoopAdvancesOnlyEnabledAnimators) {
    AnimationSystem::Install();
    Step(6, 0.05f);
    // Six frames of 0.05 s make 0.3 of the 1 s Idle clip. After disabling, the same six frames
    // must leave the time where it stood, neither advanced nor reset.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
    animator->SetEnabled(false);
    Step(6, 0.05f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
}

TEST_F(Animators, ControllerFromJson) {
    auto ctl = AnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters":[{"name":"on","type":"bool","default":true}],
        "clips":{"pop":{"name":"pop","loop":false,"curves":[{"property":"scale.y","keys":[[0,0],[0.4,1]]}],
                        "events":[{"time":0.4,"function":"Done"}]}},
        "layers":[{"name":"Base Layer","states":[{"name":"Popup Open","clip":"pop"},{"name":"Popup Close"}],
                   "transitions":[{"from":"Popup Open","to":"Popup Close","exitTime":1,
                                   "conditions":[{"parameter":"on","mode":"if"}]}]}]})"));
    // The layer names no default state, so its first one is entered. "on" defaults to true, which
    // leaves only the exit time to hold the transition back.
    ASSERT_TRUE(ctl);
    auto* o = SceneObject::Create("popup");
    auto* a = o->AddComponent<Animator>();
    a->SetController(ctl);
    int done = 0;
    a->RegisterEvent("Done", [&](const AnimationEvent&) { ++done; });
    a->Update(0.2f);
    EXPECT_NEAR(o->GetTransform().LocalScale().y, 0.5f, 1e-4f);
    // The JSON gives no length, so 0.4 comes from the clip's last key and event time.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 0.4f);
    a->Update(0.2f);
    // One step reaches the end of the clip, fires the event placed exactly there and takes the
    // transition, so the event must not be lost when the state changes. Popup Close has no clip,
    // which is allowed.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Popup Close"));

    // Naming a clip that is not defined rejects the whole controller, unlike a state with no clip
    // at all.
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(R"({"layers":[{"states":[{"name":"A","clip":"missing"}]}]})")));
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse("[]")));
}

} // namespace
