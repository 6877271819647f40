/*
 * Plays skeleton animations on a two-object rig and checks the pose, the sprite swaps and the
 * completion callback. The fixture loads two animations from JSON, adds the sprites they name and
 * records each completed track by name. Tests then set a track and advance it, either by Update
 * or, in the last one, through the frame loop.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;

namespace {

class Skeletons : public Velmora::Tests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rig = SceneObject::Create("rope");
        part = SceneObject::Create("knot", rig);
        // This height of 1 is what the setup pose must restore later; the JSON itself describes no
        // such pose.
        part->GetTransform().SetLocalPosition({0, 1, 0});
        sprite = part->AddComponent<SpriteRenderer>();
        auto data = SkeletonData::FromJson(nlohmann::json::parse(R"({"animations":[
            {"name":"release","length":0.8,"curves":[{"path":"knot","property":"position.y","keys":[[0,1],[0.8,3]]}],
             "sprites":[{"path":"knot","time":0,"sprite":"tied"},{"path":"knot","time":0.4,"sprite":"loose"}]},
            {"name":"animation","length":0.5,"loop":true,"curves":[{"path":"knot","property":"rotation.z","keys":[[0,0],[0.5,90]]}]}
        ]})"));
        // A fatal failure in SetUp keeps the test body from running, and data is dereferenced
        // right below.
        ASSERT_TRUE(data);
        data->sprites["tied"] = Sprite::White();
        // The two sprites differ in width, 4 against 8, which is how the tests tell which one is
        // shown.
        data->sprites["loose"] = Sprite::White(8);
        skeleton = rig->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        skeleton->Complete.Add([this](TrackEntry& e) { completed.push_back(e.Name()); });
    }
    SceneObject* rig = nullptr;
    SceneObject* part = nullptr;
    SpriteRenderer* sprite = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> completed;
};

TEST_F(Skeletons, OneShotTrackRunsToItsDurationCompletesOnceAndSwitchesSprites) {
    TrackEntry* e = skeleton->SetAnimation(0, "release", false);
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->Duration(), 0.8f);
    // Read before any Update: SetAnimation alone already shows the sprite keyed at time 0.
    EXPECT_EQ(sprite->GetSprite()->TextureRect().width, 4.0f);
    skeleton->Update(0.4f);
    EXPECT_NEAR(part->GetTransform().LocalPosition().y, 2.0f, 1e-4f);
    EXPECT_EQ(sprite->GetSprite()->TextureRect().width, 8.0f);
    EXPECT_FALSE(e->IsComplete());
    // The track now stands at 0.9 s, past its 0.8 s, so the pose holds the last key's height of 3.
    skeleton->Update(0.5f);
    EXPECT_TRUE(skeleton->GetCurrent(0)->IsComplete());
    EXPECT_NEAR(part->GetTransform().LocalPosition().y, 3.0f, 1e-4f);
    skeleton->Update(0.5f);
    EXPECT_EQ(completed, (std::vector<std::string>{"release"}));
    // Track time runs on after the end, 0.4 + 0.5 + 0.5 = 1.4, while completion is reported just
    // once and the entry stays current.
    EXPECT_NEAR(skeleton->GetCurrent(0)->trackTime, 1.4f, 1e-4f);
}

TEST_F(Skeletons, LoopCompletesEachPassAndSetupPoseRestores) {
    skeleton->SetAnimation(0, "animation", true);
    for (int i = 0; i < 12; ++i) skeleton->Update(0.1f);
    // 1.2 s over a 0.5 s loop is two full passes and 0.2 s, so the pose is 0.4 into the third: 90
    // * (0.48 - 0.128) = 31.68 degrees.
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_NEAR(part->GetTransform().LocalRotation().EulerZDegrees(), 90.0f * (3 * 0.16f - 2 * 0.064f), 1e-2f); // flat keys ease
    skeleton->ClearTracks();
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
    // Clearing the tracks leaves no current entry; putting the parts back is this separate call.
    skeleton->SetToSetupPose();
    EXPECT_NEAR(part->GetTransform().LocalRotation().EulerZDegrees(), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(part->GetTransform().LocalPosition().y, 1.0f);
}

TEST_F(Skeletons, UnknownAnimationIsRefusedAndSortingReachesEveryPart) {
    EXPECT_EQ(skeleton->SetAnimation(0, "unlock", false), nullptr);
    EXPECT_TRUE(Log::Contains("[Skeleton]"));
    // Called on the rig, but the sprite checked below belongs to the child, so the setting has to
    // travel down to the parts.
    skeleton->SetSorting("GAME.CARD.PATH", 4);
    EXPECT_EQ(sprite->SortingLayerName(), "GAME.CARD.PATH");
    EXPECT_EQ(sprite->SortingOrder(), 4);
}

TEST_F(Skeletons, FrameLoopAdvancesSkeletons) {
    AnimationSystem::Install();
    skeleton->SetAnimation(0, "release", false);
    Step(3, 0.1f);
    // Three frames of 0.1 s add up to 0.3 with no direct Update call.
    EXPECT_NEAR(skeleton->GetCurrent(0)->trackTime, 0.3f, 1e-4f);
}

} // namespace
