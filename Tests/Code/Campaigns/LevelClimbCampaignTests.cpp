/*
 * Drives a campaign that counts won levels and pays a chest at certain ones. The fixture resets
 * the campaign handler, loads the payouts, sets the clock and then activates the campaign, which
 * the tests rely on. One test climbs past the top and adds up the coins; the other follows the
 * progression through limiting, loading and the sweep that ends the campaign.
 */
#include <gtest/gtest.h>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/Data/BalanceData.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Promotions/PeripheryFixture.h"

namespace Velmora::Tests {
namespace {

using Data::BalanceData;
using Data::BalanceType;
using Data::Campaign::GameplayCampaignHandler;
using Data::Campaign::LevelClimbCampaign;
using Engine::Prefs;

class LevelClimbCampaignTest : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        GameplayCampaignHandler::ResetForTests();
        climb = GameplayCampaignHandler::FetchCampaignOfType<LevelClimbCampaign>();
        climb->ReloadPayouts();
        SetTime(2022, 1, 8, 12, 0);
        GameplayCampaignHandler::ActivateCampaign<LevelClimbCampaign>();
        ASSERT_TRUE(climb->Active());
    }
    void TearDown() override {
        GameplayCampaignHandler::ResetForTests();
        PeripheryFixture::TearDown();
    }
    int Coins() const { return BalanceData::GetBalance(BalanceType::Coins); }
    // Gives 1 when the win paid a chest and 0 otherwise, so that calls can be summed. The rewards
    // paid go into the caller's list.
    int Win(std::vector<Data::Rewards::RewardableItemCollection::Item>& paid) { return climb->CountWonLevel(paid) ? 1 : 0; }

    LevelClimbCampaign* climb = nullptr;
};

TEST_F(LevelClimbCampaignTest, WinsClimbAndPayThePackagedChestsOnceEachAtTwoEightAndTwenty) {
    // The three packaged chests replace the built-in coin rewards.
    const auto& payouts = climb->Payouts();
    EXPECT_EQ(payouts[0].Level, 2);
    EXPECT_EQ(payouts[1].Level, 8);
    EXPECT_EQ(payouts[2].Level, 20);
    EXPECT_EQ(payouts[0].Reward->QuickRewardViewTitle(), "Climb Chest");

    std::vector<Data::Rewards::RewardableItemCollection::Item> paid;
    const int before = Coins();
    EXPECT_EQ(Win(paid), 0);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(Win(paid), 1);  // 2/2
    EXPECT_EQ(climb->LevelProgression(), 2);
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_FALSE(paid.empty());
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const DataEvent& e) { return e.Source == "level_climb"; }));
    EXPECT_EQ(Prefs::GetInt(LevelClimbCampaign::SAVE_ID_LEVEL_PROGRESSION), 2);

    // Starts at 1 for the chest already paid at level 2. The 23 further wins add those at 8 and
    // 20, and the last five, past the top, change neither the count nor the coins.
    int chests = 1;
    for (int i = 3; i <= 25; ++i) chests += Win(paid);
    EXPECT_EQ(chests, 3);
    EXPECT_EQ(climb->LevelProgression(), 20);
    EXPECT_TRUE(climb->Completed());
    EXPECT_EQ(Coins(), before + 1000 + 2000 + 5000);
}

TEST_F(LevelClimbCampaignTest, ProgressionIsSavedWhileActiveLoadsBackAndGoesWithDeactivation) {
    climb->SetLevelProgression(7);
    // Values above the last chest's level are cut down to it, so 99 becomes 20.
    climb->SetLevelProgression(99);
    EXPECT_EQ(climb->LevelProgression(), 20);
    climb->SetLevelProgression(5);
    climb->SetActive(false);
    auto h = host->StartCoroutine(climb->Load(nullptr));
    ASSERT_TRUE(StepUntil([&] { return h.Done(); }, 10));
    EXPECT_EQ(climb->LevelProgression(), 5);

    SetTime(2022, 1, 10, 12, 0);
    // Two days later the window has passed, so the sweep deactivates the campaign, which also
    // clears the progression and its saved key.
    auto sweep = host->StartCoroutine(GameplayCampaignHandler::DeactivateInactiveCampaigns());
    ASSERT_TRUE(StepUntil([&] { return sweep.Done(); }, 10));
    EXPECT_FALSE(climb->Active());
    EXPECT_EQ(climb->LevelProgression(), 0);
    EXPECT_FALSE(Prefs::HasKey(LevelClimbCampaign::SAVE_ID_LEVEL_PROGRESSION));
}

} // namespace
} // namespace Velmora::Tests
