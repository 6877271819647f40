#include <gtest/gtest.h>

#include "Code/App/CampaignSetup.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutView.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidget.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"

namespace Velmora::Tests {
namespace {

using Data::Campaign::GameplayCampaignHandler;
using Data::Campaign::LevelClimbCampaign;
using UI::LevelCompleteRackupView;

// The real session on the packaged levels with the level climb running: main levels won through the
// pause's debug win, the rack-up collected with a tap.
class LevelClimbRackupTest : public SessionFixture {
protected:
    void SetUp() override {
        RegisterCampaigns();
        SessionFixture::SetUp();
        Data::LevelProvider::ResetForTests();
        Engine::AssetRoot::Reset();
        ASSERT_TRUE(Engine::AssetRoot::FindDefault());
        SessionPopups::PlayAnimations();
        LevelCompleteRackupView::ResetForTests();
        GameplayCampaignHandler::ResetForTests();
        climb = GameplayCampaignHandler::FetchCampaignOfType<LevelClimbCampaign>();
        climb->ReloadPayouts();
        // One window from 2000 for the next sixty years.
        climb->ApplyRemoteConfig(R"({"MinLevelRequirement":1,"ActivationDate":"2000-01-01","ActivationTime":"00:00:00","Duration":2000000000,"Interval":0})");
        climb->Initialise();
        climb->Activate();
    }
    void TearDown() override {
        GameplayCampaignHandler::ResetForTests();
        LevelCompleteRackupView::ResetForTests();
        SessionFixture::TearDown();
    }
    // Wins main level `number` up to the rack-up, and gives the climb's widget on it.
    UI::LevelClimbProgressWidget* WinToRackup(int number) {
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(number - 1);
        StartLevelFromHub();
        EXPECT_TRUE(StepUntilIdle());
        Game()->OnGameViewWantsPause();
        EXPECT_TRUE(SessionPopups::Tap<UI::PauseView>("DebugWinButton"));
        EXPECT_TRUE(StepUntil([] {
            auto* rackup = SessionPopups::Open<LevelCompleteRackupView>();
            return rackup && rackup->RackupAvailable();
        }, 3000));
        auto* rackup = SessionPopups::Open<LevelCompleteRackupView>();
        return rackup ? rackup->Owner().GetComponentInChildren<UI::LevelClimbProgressWidget>(true) : nullptr;
    }
    static void Collect() { TapControl(SessionPopups::Open<LevelCompleteRackupView>()->Owner(), [] { Step(); }); }

    LevelClimbCampaign* climb = nullptr;
};

TEST_F(LevelClimbRackupTest, ACountedWinFillsTheWidgetByOneLevelOnTheRackup) {
    auto* widget = WinToRackup(2);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Text(), "0/2");
    Collect();
    ASSERT_TRUE(StepUntil([&] { return climb->LevelProgression() == 1; }, 600));
    EXPECT_EQ(widget->Text(), "1/2");
    EXPECT_EQ(Engine::Prefs::GetInt(LevelClimbCampaign::SAVE_ID_LEVEL_PROGRESSION), 1);
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<LevelCompleteRackupView>() == nullptr; }, 600));
}

TEST_F(LevelClimbRackupTest, TheWinReachingAChestPaysItOpensItAndTheRackupWaitsForIt) {
    climb->SetLevelProgression(1);
    auto* widget = WinToRackup(2);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Text(), "1/2");
    const int afterWin = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    Collect();
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::LevelClimbCampaignPayoutView>() != nullptr; }, 600));
    auto* payout = SessionPopups::Open<UI::LevelClimbCampaignPayoutView>();
    EXPECT_EQ(climb->LevelProgression(), 2);
    EXPECT_EQ(widget->Text(), "2/2");
    // The chest is in the balance before it is shown, under the chest's own title, one row per reward.
    const auto& chest = *climb->Payouts()[0].Reward;
    int coins = 0;
    for (const auto& item : chest.Items())
        if (item && item->OfRewardType<Data::Rewards::CoinReward>()) coins += item->Quantity();
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), afterWin + coins);
    EXPECT_EQ(payout->TitleLabel()->Text(),
              chest.QuickRewardViewTitle().empty() ? UI::LevelClimbCampaignPayoutView::DEFAULT_TITLE : chest.QuickRewardViewTitle());
    EXPECT_EQ(payout->EntryLayout()->Owner().Children().size(), chest.Items().size());
    // A tap while the chest is on its way does nothing; the rack-up waits.
    Step(10);
    TapControl(payout->Owner(), [] { Step(); });
    Step(20);
    ASSERT_EQ(SessionPopups::Open<UI::LevelClimbCampaignPayoutView>(), payout);
    ASSERT_NE(SessionPopups::Open<LevelCompleteRackupView>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return payout->EligableForClose(); }, 200));
    TapControl(payout->Owner(), [] { Step(); });
    ASSERT_TRUE(StepUntil([&] { return widget->Text() == "0/6"; }, 60));
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<LevelCompleteRackupView>() == nullptr; }, 600));
}

} // namespace
} // namespace Velmora::Tests
