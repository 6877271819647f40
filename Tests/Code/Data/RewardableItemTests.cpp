/*
 * Checks how a catalogue string becomes a reward, what its texts say and how a payout changes
 * coins, lives and consumable counts. The fixture collects the analytics events that payouts
 * raise, so a test can compare the stored result with the reported one. Single rewards pay
 * themselves through Payout, while a collection goes through its entries in order, leaves out
 * those it can't pay and lists the ones it paid. A random reward needs the collection, which pays
 * the picked candidate in its place.
 */
#include <gtest/gtest.h>

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/Rewards/ClearFaceUpsBoosterReward.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/ContinuesConsumableReward.h"
#include "Code/Data/Rewards/LivesReward.h"
#include "Code/Data/Rewards/LivesUnlimitedReward.h"
#include "Code/Data/Rewards/RandomReward.h"
#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Code/Data/Rewards/ThreeWildCardsBoosterReward.h"
#include "Code/Data/Rewards/UndoConsumableReward.h"
#include "Code/Data/Rewards/WildCardConsumableReward.h"
#include "Code/Data/Rewards/WindmillBoosterReward.h"
#include "Engine/Random/Random.h"
#include "Tests/Code/Data/DataTestFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Data::Rewards;
using namespace Velmora::Engine;

namespace {
class RewardTest : public Tests::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        LoadAll();
        // Loading may log events of its own; clearing after it lets the tests count from zero.
        events.clear();
    }
    // Boosters count as available at main level index 6; a test that leaves this out gets its
    // windmill skipped by the collection.
    static void UnlockBoosters() { DataSource::OfType<ProgressionData>().SetMainLevelIndex(6); }
    static const RewardableItem::IRewardableItemDecorator& D(const RewardableItem& item) {
        // The cast is to a reference, so an item without the decorator interface throws
        // std::bad_cast and fails the test instead of giving a null to check.
        return dynamic_cast<const RewardableItem::IRewardableItemDecorator&>(item);
    }
};

// One catalogue entry: the string it is stored under, the name shown for it and whether its amount
// gets a multiplier symbol. The two strings can differ, as "Hearts" is shown as "Lives".
struct Serialized {
    const char* type;
    const char* rewardName;
    bool multiplier;
};
class CatalogueTypes : public RewardTest, public ::testing::WithParamInterface<Serialized> {};
} // namespace

TEST_P(CatalogueTypes, EachCatalogueTypeMakesItsKindWithItsTexts) {
    const auto item = RewardableItem::FromSerialized(GetParam().type, 2);
    EXPECT_EQ(D(*item).RewardName(), GetParam().rewardName);
    EXPECT_EQ(D(*item).RenderMultiplierSymbol(), GetParam().multiplier);
    EXPECT_EQ(item->Quantity(), 2);
}
INSTANTIATE_TEST_SUITE_P(
    Types, CatalogueTypes,
    ::testing::Values(Serialized{"Coins", "Coins", false}, Serialized{"Hearts", "Lives", true},
                      Serialized{"Lives Unlimited", "Unlimited Lives", false}, Serialized{"Undos", "Undos", true},
                      Serialized{"WildCards", "Wild Cards", true}, Serialized{"Continues", "Continues", true},
                      Serialized{"Booster_ThreeWildCards", "Three Wild Cards", true},
                      Serialized{"Booster_Windmill", "Windmill", true},
                      Serialized{"Booster_ClearFaceUps", "Clear Face Ups", true}));

TEST_F(RewardTest, UnknownCatalogueTypesAreCaseSensitiveErrors) {
    try {
        RewardableItem::FromSerialized("hearts", 2);
        // Reached only when nothing was thrown; without it, an accepted "hearts" would pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Unsupported RewardeableItem type: hearts");
    }
    EXPECT_TRUE(RewardableItem::FromSerialized("Hearts", 2)->OfRewardType<LivesReward>());
}

TEST_F(RewardTest, NegativeQuantityShowsAndPaysZero) {
    auto coins = RewardableItem::Create<CoinReward>(-3);
    EXPECT_EQ(coins->QuantityString(), "0");
    // The amount counts as 0 and not as a withdrawal, so the coins stay at the starting 10000.
    coins->Payout("x");
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), 10000);
    EXPECT_TRUE(events.empty());
}

// The quantity is in minutes and is split into hours and a rest: 150 is 2 * 60 + 30, shown as "2h
// 30m", while 60 leaves no rest and is just "1h".
TEST_F(RewardTest, UnlimitedLivesTexts) {
    for (auto [q, text] : std::vector<std::pair<int, std::string>>{{30, "30m"}, {60, "1h"}, {150, "2h 30m"}, {1440, "1440m"}, {1500, "1h"}})
        EXPECT_EQ(RewardableItem::Create<LivesUnlimitedReward>(q)->QuantityString(), text) << q;
}

TEST_F(RewardTest, LivesRewardStopsAtFiveAndReportsTheFullAmount) {
    auto& lives = DataSource::OfType<LivesData>();
    lives.SetLives(3);
    // 3 + 4 = 7 is cut to the limit of 5. The event keeps the granted 4 as Amount, while Total is
    // the count after the cut.
    RewardableItem::Create<LivesReward>(4)->Payout("star_chest");
    EXPECT_EQ(lives.Lives(), 5);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "item_received");
    EXPECT_EQ(events[0].Amount, 4);
    EXPECT_EQ(events[0].Total, 5);
    EXPECT_EQ(events[0].Type, "Lives");
    RewardableItem::Create<LivesReward>(1)->Payout("x");
    EXPECT_EQ(lives.Lives(), 5);
    EXPECT_EQ(events.size(), 2u) << "logged even when nothing changed";
    lives.SetLives(-2);
    // -2 + 1 = -1 is still below zero, so the count ends at 0, not at 1.
    RewardableItem::Create<LivesReward>(1)->Payout("x");
    EXPECT_EQ(lives.Lives(), 0) << "a negative count becomes 0";
}

TEST_F(RewardTest, UnlimitedLivesRewardReportsMinutesLeft) {
    RewardableItem::Create<LivesUnlimitedReward>(90)->Payout("daily_login");
    auto& lives = DataSource::OfType<LivesData>();
    EXPECT_EQ(lives.InfinityRemaining(), TimeSpan::FromMinutes(90));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Total, 90);
    EXPECT_EQ(events[0].Type, "Unlimited Lives");
}

// On a running clock the time left read after the payout is a hair under the whole minutes, and the
// total was rounded down to one short.
TEST_F(RewardTest, UnlimitedLivesTotalCountsTheWholeMinutesOnARunningClock) {
    double now = Engine::Clock::NowUnixSeconds();
    Engine::Clock::SetOverride([&now] {
        now += 0.001; // every reading a millisecond later
        return Engine::ClockReading{now, 0};
    });
    RewardableItem::Create<LivesUnlimitedReward>(60)->Payout("IAP_purchase");
    // The second payout adds to the time still running: 60 + 30 = 90.
    RewardableItem::Create<LivesUnlimitedReward>(30)->Payout("IAP_purchase");
    // The override reads the local variable by reference, so it is replaced before that variable
    // goes out of scope.
    Engine::Clock::SetFixed(now, 0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Total, 60);
    EXPECT_EQ(events[1].Total, 90);
}

TEST_F(RewardTest, ConsumableRewardsLogReceivedEventsButBoostersDoNot) {
    UnlockBoosters();
    RewardableItem::Create<UndoConsumableReward>(2)->Payout("IAP_purchase");
    RewardableItem::Create<WildCardConsumableReward>(3)->Payout("IAP_purchase");
    RewardableItem::Create<ContinuesConsumableReward>(1)->Payout("IAP_purchase");
    EXPECT_EQ(events.size(), 3u);
    RewardableItem::Create<ThreeWildCardsBoosterReward>(2)->Payout("x");
    RewardableItem::Create<WindmillBoosterReward>(4)->Payout("x");
    RewardableItem::Create<ClearFaceUpsBoosterReward>(5)->Payout("x");
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(ConsumableHandler::FetchConsumableCount<UndoConsumable>(), 2);
    EXPECT_EQ(ConsumableHandler::FetchConsumableCount<WildCardConsumable>(), 3);
    EXPECT_EQ(ConsumableHandler::FetchConsumableCount<ContinueConsumable>(), 1);
    EXPECT_EQ(Prefs::GetInt("Booster.ThreeWildcards_Count"), 2);
    // The windmill's count is stored under a LuckyDice key; renaming the key would leave counts
    // already saved unread.
    EXPECT_EQ(Prefs::GetInt("Booster.LuckyDice_Count"), 4);
    EXPECT_EQ(Prefs::GetInt("Booster.ClearFaceUps_Count"), 5);
}

TEST_F(RewardTest, CollectionSkipsEmptyAndUnavailableEntries) {
    auto chest = RewardableItemCollection::Create(
        {RewardableItem::Create<CoinReward>(100), nullptr, RewardableItem::Create<WindmillBoosterReward>(1)}, "Chest", "Open");
    std::vector<RewardableItemCollection::Item> paid;
    chest->PayoutAll("star_chest", paid);
    // RewardCount counts the entries as given, the null and the locked windmill included; the paid
    // list has just the coins.
    EXPECT_EQ(chest->RewardCount(), 3);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_TRUE(paid[0]->OfRewardType<CoinReward>());
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), 10100);
    EXPECT_EQ(ConsumableHandler::FetchConsumableCount<WindmillBoosterConsumable>(), 0);
    // ContainsItem goes by the pointer's type, so an empty pointer is enough to ask; the windmill
    // is found although it was not paid.
    std::shared_ptr<WindmillBoosterReward> windmill;
    EXPECT_TRUE(chest->ContainsItem(windmill));
    std::shared_ptr<LivesReward> none;
    EXPECT_FALSE(chest->ContainsItem(none));
    EXPECT_EQ(chest->QuickRewardViewTitle(), "Chest");
}

TEST_F(RewardTest, RandomRewardPaysOnlyAvailableCandidatesAndListsThePick) {
    auto random = RewardableItem::Create<RandomReward>(1);
    auto coins = RewardableItem::Create<CoinReward>(5);
    random->m_Candidates = {{coins, 50}, {RewardableItem::Create<WindmillBoosterReward>(1), 50}};
    auto chest = RewardableItemCollection::Create({random});
    // Both candidates weigh 50, so a pick that ignored availability would hit the windmill for
    // about half of the seeds; twenty seeds make that all but certain to show. The coins add up to
    // 20 * 5 = 100.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        std::vector<RewardableItemCollection::Item> paid;
        chest->PayoutAll("x", paid);
        ASSERT_EQ(paid.size(), 1u);
        // The object itself is compared, not just its type: the list holds the picked candidate,
        // not the random reward around it.
        EXPECT_EQ(paid[0], coins);
    }
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), 10100);
}

TEST_F(RewardTest, RandomRewardWithNothingToPickIsSkippedAndTheRestIsPaid) {
    auto random = RewardableItem::Create<RandomReward>(1);
    // Two ways to have no pick: here no candidate is payable, one being locked and the other null;
    // below, a coin reward is available but its weight is 0.
    random->m_Candidates = {{RewardableItem::Create<WindmillBoosterReward>(1), 50}, {nullptr, 50}};
    auto zeroWeights = RewardableItem::Create<RandomReward>(1);
    zeroWeights->m_Candidates = {{RewardableItem::Create<CoinReward>(7), 0}};
    auto chest = RewardableItemCollection::Create(
        {RewardableItem::Create<CoinReward>(10), random, zeroWeights, RewardableItem::Create<UndoConsumableReward>(1)});
    std::vector<RewardableItemCollection::Item> paid;
    EXPECT_NO_THROW(chest->PayoutAll("x", paid));
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_TRUE(paid[0]->OfRewardType<CoinReward>());
    EXPECT_TRUE(paid[1]->OfRewardType<UndoConsumableReward>());
    EXPECT_EQ(Log::Count("[RandomReward] no available candidate to pick"), 2);
    EXPECT_EQ(ConsumableHandler::FetchConsumableCount<UndoConsumable>(), 1);
}

TEST_F(RewardTest, PayingARandomRewardDirectlyOnlyLogs) {
    auto random = RewardableItem::Create<RandomReward>(1);
    random->m_Candidates = {{RewardableItem::Create<CoinReward>(5), 50}};
    // The candidate is payable, so the refusal comes from calling Payout on the random reward
    // itself and not from an empty choice.
    random->Payout("x");
    EXPECT_TRUE(Log::Contains("RandomReward cannot be directly paid out; use the RandomItem(..) method to return the "
                              "RewardableItem instance to be paid out",
                              LogLevel::Error));
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), 10000);
}
