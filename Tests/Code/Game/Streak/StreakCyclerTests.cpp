/*
 * Checks a StreakCycler from the reward lists it is given to the components that pay out. The
 * fixture puts the cycler and three recording payouts, one per reward kind, on a single scene
 * object, so that a payout ends up as a string in the matching recorder. Both reward lists start
 * empty, so a test registers its rewards before it asks for the current one. Payout hands back the
 * paid reward through its out parameter and moves the cycler on, which is why expectations about
 * the current reward depend on how many payouts and undos came before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/Data/Level/RankCardStreakReward.h"
#include "Code/Data/Level/WildCardStreakReward.h"
#include "Code/Game/Events/StreakAwarded.h"
#include "Code/Game/Streak/StreakCycler.h"
#include "Code/Game/Streak/StreakRewardPayoutRoutine.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Streak;
using Reward = StreakCycler::Reward;

// A payout component that records what it was asked to pay (and pays over one frame).
class RecordingPayout : public StreakRewardPayoutRoutine {
public:
    // typeid(void) matches no reward kind, so a recorder claims nothing until its handles field is
    // set.
    std::type_index handles = typeid(void);
    std::vector<std::string> paid;
    bool IsHandlerForAwardType(std::type_index type) const override { return type == handles; }

protected:
    Engine::Coroutine PayoutRoutine(int multiplier, const Data::StreakReward& reward) override {
        // The entry is written ahead of the first suspension, so a test can read it straight after
        // Payout without stepping a frame. A reward of count 2 at multiplier 2 is recorded as
        // "x4".
        paid.push_back(std::string(reward.TypeName()) + " x" + std::to_string(reward.Count() * multiplier));
        co_await Engine::NextFrame{};
    }
};

template <class T>
std::shared_ptr<T> Make(int count, int target) {
    auto r = std::make_shared<T>();
    r->SetCount(count);
    r->SetStreakTarget(target);
    return r;
}

class StreakCyclerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = Engine::SceneObject::Create("cycler");
        cycler = object->AddComponent<StreakCycler>();
        // This order fixes the indices in payouts: 0 takes coins, 1 rank cards and 2 wild cards.
        // The handler test relies on index 2.
        for (auto type : {std::type_index(typeid(Data::CoinStreakReward)), std::type_index(typeid(Data::RankCardStreakReward)),
                          std::type_index(typeid(Data::WildCardStreakReward))}) {
            auto* payout = object->AddComponent<RecordingPayout>();
            payout->handles = type;
            payouts.push_back(payout);
            cycler->m_RewardHandlers.emplace_back(payout);
        }
    }
    // The target is read before each payout, because Payout makes the next reward current. At
    // least one reward must be registered, as the current one is dereferenced.
    std::vector<int> TargetsOver(int payouts) {
        std::vector<int> targets;
        for (int i = 0; i < payouts; ++i) {
            targets.push_back(cycler->RewardCurrent()->StreakTarget());
            Reward paid;
            cycler->Payout(false, paid);
        }
        return targets;
    }
    StreakCycler* cycler = nullptr;
    std::vector<RecordingPayout*> payouts;
};

// Primary rewards once each, then the cycled ones for ever; no cycled rewards cycle the whole list.
TEST_F(StreakCyclerTest, PlaysPrimaryRewardsOnceThenCyclesInALoop) {
    Reward coin = Make<Data::CoinStreakReward>(1, 3), rank = Make<Data::RankCardStreakReward>(1, 5),
           wild = Make<Data::WildCardStreakReward>(2, 7);
    cycler->RegisterPrimaryRewards({coin});
    cycler->RegisterCycledRewards({rank, wild});
    // The coin is still current here, so looking ahead has to cross from the end of the primary
    // list into the cycled one.
    EXPECT_EQ(cycler->RewardNext(), rank);
    Reward paid;
    cycler->Payout(false, paid);
    EXPECT_EQ(paid, coin);
    EXPECT_EQ(cycler->RewardNext(), wild);
    // The coin is spent and rank is current, so five payouts alternate 5, 7, 5, 7, 5 and the
    // coin's target of 3 does not come back.
    EXPECT_EQ(TargetsOver(5), (std::vector<int>{5, 7, 5, 7, 5}));

    struct Case {
        std::vector<Reward> primary, cycled;
        std::vector<int> targets;
    };
    Reward a = Make<Data::CoinStreakReward>(1, 1), b = Make<Data::CoinStreakReward>(1, 2), c = Make<Data::CoinStreakReward>(1, 3);
    // With only primary rewards the whole list loops, with only cycled ones the loop starts at
    // once, and a single primary reward follows itself.
    for (const Case& k : {Case{{a, b}, {}, {1, 2, 1, 2, 1}}, Case{{}, {b, c}, {2, 3, 2, 3, 2}}, Case{{a}, {}, {1, 1, 1, 1, 1}}}) {
        // Each case needs a new cycler, otherwise the rewards and the position of the case before
        // would carry over into its targets.
        Engine::SceneObject::Destroy(&cycler->Owner());
        SetUp();
        cycler->RegisterPrimaryRewards(k.primary);
        cycler->RegisterCycledRewards(k.cycled);
        EXPECT_EQ(TargetsOver(5), k.targets);
    }
}

// Each payout goes to its kind's component at single or double value; the statistic-free quantity lookup
// counts the single value; the later of two claiming components pays; a kind without one throws.
TEST_F(StreakCyclerTest, PaysThroughTheLastClaimingHandlerAtItsMultiplier) {
    auto wild = Make<Data::WildCardStreakReward>(2, 7);
    cycler->RegisterPrimaryRewards({wild});
    auto* second = cycler->Owner().AddComponent<RecordingPayout>();
    second->handles = typeid(Data::WildCardStreakReward);
    // This handler joins the list behind the fixture's wild card recorder, so two components claim
    // the same type and the order of the list decides between them.
    cycler->m_RewardHandlers.emplace_back(second);
    int cycled = 0;
    cycler->OnRewardCycled.Add([&] { ++cycled; });
    Reward paid;
    cycler->Payout(true, paid);
    // The first argument asks for the double payout: a count of 2 times 2 is recorded as x4, while
    // the quantity lookup below still reports 2.
    EXPECT_EQ(second->paid, std::vector<std::string>{"WildCardStreakReward x4"});
    EXPECT_TRUE(payouts[2]->paid.empty());
    EXPECT_EQ(cycler->FetchRewardQuantityForStreakType<Data::WildCardStreakReward>(), 2);
    EXPECT_EQ(cycler->FetchRewardQuantityForStreakType<Data::CoinStreakReward>(), 0);
    EXPECT_EQ(cycled, 1);
    EXPECT_EQ(cycler->StreakCount(), 1);

    cycler->m_RewardHandlers.clear();
    try {
        cycler->Payout(false, paid);
        ADD_FAILURE() << "no handler: expected a throw";
    } catch (const std::exception& e) {
        // Finding the text at position 0 makes this a check of how the message starts; whatever
        // follows the prefix is left open.
        EXPECT_EQ(std::string(e.what()).rfind("could not find StreakRewardHandler instance for reward type: ", 0), 0u);
    }
}

TEST_F(StreakCyclerTest, NoRewardsPayNothing) {
    // The out parameter starts with a reward in it, so the null expected below proves that Payout
    // overwrites it even when there is nothing to pay.
    Reward paid = Make<Data::CoinStreakReward>(1, 1);
    cycler->Payout(false, paid);
    EXPECT_EQ(paid, nullptr);
    EXPECT_EQ(cycler->RewardCurrent(), nullptr);
    EXPECT_EQ(cycler->StreakCount(), 0);
}

// The award is recorded before the payout: undoing it puts the paid reward back as the current one and
// says so; the quantities paid are not rewound.
TEST_F(StreakCyclerTest, UndoOfAnAwardRewindsTheIndexAndCount) {
    Reward coin = Make<Data::CoinStreakReward>(5, 3), rank = Make<Data::RankCardStreakReward>(1, 5);
    cycler->RegisterPrimaryRewards({coin});
    cycler->RegisterCycledRewards({rank});
    int cycled = 0;
    cycler->OnRewardCycled.Add([&] { ++cycled; });
    Reward paid;
    cycler->RecordUndo(Game::Events::StreakAwarded{});
    EXPECT_TRUE(Engine::Log::Contains("[StreakCycler] RecordUndo(index: 0, count: 0)", Engine::LogLevel::Information));
    cycler->Payout(false, paid);
    // The second record holds the state after the coin was paid, with rank current and a count of
    // 1.
    cycler->RecordUndo(Game::Events::StreakAwarded{});
    cycler->Payout(false, paid);
    EXPECT_EQ(cycler->RewardCurrent(), rank);
    cycler->PerformUndo(Game::Events::StreakAwarded{});
    // Rank is the only cycled reward, so it is current both before and after this undo. Only the
    // count, back from 2 to 1, shows that the undo took place.
    EXPECT_EQ(cycler->RewardCurrent(), rank);
    EXPECT_EQ(cycler->StreakCount(), 1);
    cycler->PerformUndo(Game::Events::StreakAwarded{});
    EXPECT_EQ(cycler->RewardCurrent(), coin);
    EXPECT_EQ(cycler->StreakCount(), 0);
    // Two payouts and two undos each raise the event once; recording raises nothing.
    EXPECT_EQ(cycled, 4);
    EXPECT_EQ(cycler->FetchRewardQuantityForStreakType<Data::CoinStreakReward>(), 5);
}

} // namespace
} // namespace Velmora::Tests
