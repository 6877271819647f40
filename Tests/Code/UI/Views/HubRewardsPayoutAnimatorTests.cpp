/*
 * Checks how the hub's reward payout splits rewards into flying icons, spaces the bursts in time
 * and finishes. Each test creates an animator from a list of rewards, calls Begin and steps frames
 * by hand. The results are read from the particle stacks under the hub, the animator's completion
 * and the log. Steps are a fixed 0.05 s, so the number of steps gives the time at which a burst
 * must or must not exist.
 */
#include <gtest/gtest.h>

#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/ContinuesConsumableReward.h"
#include "Code/Data/Rewards/LivesReward.h"
#include "Code/Data/Rewards/UndoConsumableReward.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/UIParticleTarget.h"
#include "Code/UI/Views/HubView_Components/HubViewRewardsPayoutAnimator.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Rewards::RewardableItem;
using UI::HubViewRewardsPayoutAnimator;
using UI::Animation::UIParticleStack;

class HubRewardsPayoutAnimatorTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        hub = OpenHub();
        StepDt(12);
    }
    // The bursts under the hub, in the order they were launched, as (icon type, values).
    std::vector<std::pair<Data::UIParticleType, std::vector<int>>> Bursts() const {
        // A copy of the state at the time of the call, so tests must call this again after
        // stepping to see later bursts.
        std::vector<std::pair<Data::UIParticleType, std::vector<int>>> out;
        for (auto* stack : hub->Owner().GetComponentsInChildren<UIParticleStack>(true)) {
            std::vector<int> values;
            for (int i = 0; i < stack->ParticleCount(); ++i) values.push_back(stack->ParticleAt(i).Value());
            out.emplace_back(stack->Type(), values);
        }
        return out;
    }
    UI::HubView* hub = nullptr;
};

TEST_F(HubRewardsPayoutAnimatorTest, EachRewardFliesItsShareOfIconsOneEveryFifteenHundredthsThenItEnds) {
    auto* animator = HubViewRewardsPayoutAnimator::Create(
        {RewardableItem::Create<Data::Rewards::CoinReward>(500), RewardableItem::Create<Data::Rewards::LivesReward>(2)});
    Engine::Handle<Engine::SceneObject> object(&animator->Owner());
    // Taken before Begin, so it covers the whole payout. It is still queried after completion, one
    // step before the object goes.
    auto wait = animator->WaitForCompletion();
    animator->Begin();
    Step(1, 0.05f); // the end of the first frame: the coins go
    auto bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].first, Data::UIParticleType::Coin);
    // 500 coins over 15 icons: 500 / 15 gives 33 each, and the last icon takes the remainder, 500
    // - 14 * 33 = 38. The values must add up to the reward.
    std::vector<int> coins(14, 33);
    coins.push_back(38);
    EXPECT_EQ(bursts[0].second, coins);
    // Only 0.1 s after the coins, which is short of the 0.15 s delay, so the hearts must not have
    // left yet.
    Step(2, 0.05f);
    EXPECT_EQ(Bursts().size(), 1u);
    Step(2, 0.05f); // 0.15 s later: the hearts
    bursts = Bursts();
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[1].first, Data::UIParticleType::Heart);
    EXPECT_EQ(bursts[1].second, (std::vector<int>{1, 1}));
    // 24 steps are 1.2 s, still less than the 1.35 s that must pass after the last burst. The five
    // steps that follow go past it.
    Step(24, 0.05f);
    EXPECT_TRUE(wait->KeepWaiting());
    Step(5, 0.05f); // 0.15 + 1.2 s after the hearts
    EXPECT_FALSE(wait->KeepWaiting());
    // Completion comes first and the object goes a step later, so anything waiting can still see
    // the result.
    Step(1, 0.05f);
    EXPECT_FALSE(object.Get());
}

TEST_F(HubRewardsPayoutAnimatorTest, ARewardWithoutSettingsCostsItsDelayAndOneWithoutATargetNone) {
    // The order matters: the continue has a target but no settings, the undo has no target, and
    // the coins at the end show how much delay the two before them cost.
    auto* animator = HubViewRewardsPayoutAnimator::Create({RewardableItem::Create<Data::Rewards::ContinuesConsumableReward>(1),
                                                           RewardableItem::Create<Data::Rewards::UndoConsumableReward>(2),
                                                           RewardableItem::Create<Data::Rewards::CoinReward>(10)});
    // A continue target somewhere on screen (the hub has none).
    Engine::SceneObject& holder = Engine::UI::RectTransform::Create("ContinueTarget", &hub->Owner())->Owner();
    // Added to an active object, the target would be enabled before its type is set on the next
    // line, and so would register under the wrong one.
    holder.SetActive(false); // registered by its type when enabled
    holder.AddComponent<UI::UIParticleTarget>()->m_ParticleType = Data::UIParticleType::Continue;
    holder.SetActive(true);
    // The hub's own undo target (on the play button) is off, so the undos find none.
    for (auto* target : hub->Owner().GetComponentsInChildren<UI::UIParticleTarget>(true))
        if (target->m_ParticleType == Data::UIParticleType::Undo) target->SetEnabled(false);
    // The messages checked below must come from this payout and not from opening the hub.
    Engine::Log::ClearCaptured();
    animator->Begin();
    Step(1, 0.05f);
    EXPECT_TRUE(Engine::Log::Contains("no ParticleSettings found for reward type: ContinuesConsumableReward"));
    EXPECT_TRUE(Bursts().empty());
    // Four steps are 0.2 s, enough for the one 0.15 s delay of the continue but not for a second
    // one. The coins would still be missing if the undo cost a delay too.
    Step(4, 0.05f); // the undos have no target: the coins follow in the same frame
    EXPECT_TRUE(Engine::Log::Contains("can't locate particle target for UndoConsumableReward"));
    const auto bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].first, Data::UIParticleType::Coin);
}

TEST_F(HubRewardsPayoutAnimatorTest, WithoutAHubNothingFliesAndItCompletesAtOnce) {
    // The fixture's hub is gone from here on, so the rest of the test uses only the animator.
    UI::UIViewController::UnloadViewImmediate<UI::HubView>(hub);
    Step(1, 0.05f);
    auto* animator = HubViewRewardsPayoutAnimator::Create({RewardableItem::Create<Data::Rewards::CoinReward>(5)});
    animator->Begin();
    // Checked without stepping a frame: Begin itself must complete the payout, or whatever waits
    // for it would be held up with no hub to fly over.
    EXPECT_TRUE(animator->Complete());
    EXPECT_TRUE(Engine::Log::Contains("can't animate payout as no HubView instance was found"));
}

} // namespace
} // namespace Velmora::Tests
