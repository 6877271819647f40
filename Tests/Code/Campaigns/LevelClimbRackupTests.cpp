#include <gtest/gtest.h>

#include "Code/App/CampaignSetup.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutView.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidget.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutViewAnimator.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidgetAnimator.h"
#include "Engine/UI/CanvasGroup.h"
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
    static UI::LevelClimbProgressWidgetAnimator* AnimatorOf(UI::LevelClimbProgressWidget* widget) { return widget->Animator(); }
    static void Collect() { TapControl(SessionPopups::Open<LevelCompleteRackupView>()->Owner(), [] { Step(); }); }

    LevelClimbCampaign* climb = nullptr;
};

TEST_F(LevelClimbRackupTest, ACountedWinFillsTheWidgetByOneLevelOnTheRackup) {
    auto* widget = WinToRackup(2);
    ASSERT_NE(widget, nullptr);
    // Created through the view manager: the rack-up received it as its progress widget and shows it below
    // its top.
    auto* rackup = SessionPopups::Open<LevelCompleteRackupView>();
    EXPECT_EQ(widget->ParentView(), rackup);
    EXPECT_EQ(rackup->ProgressWidget(), widget);
    EXPECT_EQ(widget->Owner().GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().y, -LevelCompleteRackupView::PROGRESS_WIDGET_TOP);
    // Its chest shows closed from the start (the template is built on an inactive object).
    ASSERT_NE(widget->PayoutChestIcon(), nullptr);
    EXPECT_EQ(widget->PayoutChestIcon()->Owner().GetComponent<Engine::UI::Image>()->Sprite(), widget->PayoutChestIcon()->LockedSprite());
    // The step is saved with the win: a quit on the rack-up, before the widget shows it, keeps it.
    EXPECT_EQ(Engine::Prefs::GetInt(LevelClimbCampaign::SAVE_ID_LEVEL_PROGRESSION), 1);
    EXPECT_EQ(climb->LevelProgression(), 1);
    EXPECT_EQ(widget->Text(), "0/2");
    Collect();
    ASSERT_TRUE(StepUntil([&] { return widget->Text() == "1/2"; }, 600));
    EXPECT_FLOAT_EQ(widget->NormalisedProgress(), 0.5f);
    EXPECT_EQ(Engine::Prefs::GetInt(LevelClimbCampaign::SAVE_ID_LEVEL_PROGRESSION), 1);
    // Short of the chest: its shrub stays whole.
    EXPECT_EQ(AnimatorOf(widget)->m_ShrubBot->DissolveAmount(), 0.0f);
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<LevelCompleteRackupView>() == nullptr; }, 600));
}

TEST_F(LevelClimbRackupTest, TheWinReachingAChestPaysItOpensItAndTheRackupWaitsForIt) {
    climb->SetLevelProgression(1);
    auto* widget = WinToRackup(2);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Text(), "1/2");
    // The chest is paid with the win, before anything shows it.
    EXPECT_EQ(Engine::Prefs::GetInt(LevelClimbCampaign::SAVE_ID_LEVEL_PROGRESSION), 2);
    const int afterWin = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    Collect();
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::LevelClimbCampaignPayoutView>() != nullptr; }, 600));
    auto* payout = SessionPopups::Open<UI::LevelClimbCampaignPayoutView>();
    EXPECT_EQ(climb->LevelProgression(), 2);
    EXPECT_EQ(widget->Text(), "2/2");
    // The chest's shrub has burnt away; the others still cover theirs.
    auto* animator = AnimatorOf(widget);
    EXPECT_EQ(animator->m_ShrubBot->DissolveAmount(), 1.0f);
    EXPECT_EQ(animator->m_ShrubMid->DissolveAmount(), 0.0f);
    EXPECT_TRUE(animator->m_ShrubTop->Owner().ActiveInHierarchy());
    // The chest is in the balance before it is shown, under the chest's own title, one row per reward.
    const auto& chest = *climb->Payouts()[0].Reward;
    int coins = 0;
    for (const auto& item : chest.Items())
        if (item && item->OfRewardType<Data::Rewards::CoinReward>()) coins += item->Quantity();
    EXPECT_GT(coins, 0);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), afterWin) << "paid once, with the win";
    EXPECT_EQ(payout->TitleLabel()->Text(),
              chest.QuickRewardViewTitle().empty() ? UI::LevelClimbCampaignPayoutView::DEFAULT_TITLE : chest.QuickRewardViewTitle());
    EXPECT_EQ(payout->EntryLayout()->Owner().Children().size(), chest.Items().size());
    // The chest flies on its path: its animation drives the progress, its mover places it on the curve.
    auto* mover = payout->PathMover();
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(mover->BezierSource(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return mover->m_Progress > 0.2f; }, 30));
    EXPECT_LT(mover->m_Progress, 1.0f);
    const Engine::Vector3 onPath = mover->BezierSource()->Evaluate(mover->m_Progress);
    EXPECT_NEAR(payout->ChestTransform()->Owner().GetTransform().Position().x, onPath.x, 0.5f);
    EXPECT_NEAR(payout->ChestTransform()->Owner().GetTransform().Position().y, onPath.y, 0.5f);
    // A tap while the chest is on its way does nothing; the rack-up waits.
    Step(10);
    TapControl(payout->Owner(), [] { Step(); });
    Step(20);
    ASSERT_EQ(SessionPopups::Open<UI::LevelClimbCampaignPayoutView>(), payout);
    ASSERT_NE(SessionPopups::Open<LevelCompleteRackupView>(), nullptr);
    ASSERT_NE(payout->Animator(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return payout->EligableForClose(); }, 200));
    TapControl(payout->Owner(), [] { Step(); });
    // It leaves through its animator's fade.
    Engine::Handle<UI::LevelClimbCampaignPayoutView> leaving(payout);
    Step(3);
    ASSERT_TRUE(leaving);
    EXPECT_LT(leaving->Owner().GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return widget->Text() == "0/6"; }, 60));
    // The widget's next chest is a chest icon showing its closed chest.
    ASSERT_NE(widget->PayoutChestIcon(), nullptr);
    EXPECT_FALSE(widget->PayoutChestIcon()->Unlocked());
    EXPECT_EQ(widget->PayoutChestIcon()->Owner().GetComponent<Engine::UI::Image>()->Sprite(), widget->PayoutChestIcon()->LockedSprite());
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<LevelCompleteRackupView>() == nullptr; }, 600));
}

TEST_F(LevelClimbRackupTest, TheTopOfTheClimbPaysTheLastChestAndReadsCompleted) {
    climb->SetLevelProgression(19);
    auto* widget = WinToRackup(2);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Text(), "11/12");
    // Only the last chest's shrub is left.
    auto* animator = AnimatorOf(widget);
    EXPECT_FALSE(animator->m_ShrubBot->Owner().ActiveSelf());
    EXPECT_FALSE(animator->m_ShrubMid->Owner().ActiveSelf());
    EXPECT_TRUE(animator->m_ShrubTop->Owner().ActiveSelf());
    Collect();
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::LevelClimbCampaignPayoutView>() != nullptr; }, 600));
    EXPECT_TRUE(climb->Completed());
    EXPECT_EQ(widget->Text(), UI::LevelClimbProgressWidget::COMPLETED_TEXT);
    EXPECT_EQ(animator->m_ShrubTop->DissolveAmount(), 1.0f);
    auto* payout = SessionPopups::Open<UI::LevelClimbCampaignPayoutView>();
    ASSERT_TRUE(StepUntil([&] { return payout->EligableForClose(); }, 200));
    TapControl(payout->Owner(), [] { Step(); });
    // The bar stays full under "Completed" for as long as the rack-up (which owns the widget) stands.
    Engine::Handle<UI::LevelClimbProgressWidget> held(widget);
    float lastProgress = widget->NormalisedProgress();
    ASSERT_TRUE(StepUntil([&] {
        if (SessionPopups::Open<LevelCompleteRackupView>() == nullptr) return true;
        if (auto* alive = held.Get()) lastProgress = alive->NormalisedProgress();
        return false;
    }, 600));
    EXPECT_FLOAT_EQ(lastProgress, 1.0f);
    EXPECT_EQ(Engine::Prefs::GetInt(LevelClimbCampaign::SAVE_ID_LEVEL_PROGRESSION), LevelClimbCampaign::LEVEL_MAX);
}

// The widget's reading of the climb on each stretch (chests at 2, 8 and 20), and which shrub a level
// bounces and reveals.
TEST(LevelClimbProgressWidget, ShowsTheStretchTowardTheNextChestAndPicksItsShrub) {
    auto* root = Engine::SceneObject::Create("Root");
    Engine::UI::RectTransform::Ensure(*root);
    const LevelClimbCampaign climb;
    // The widget's template given the climb at level, as the view manager makes it.
    auto make = [&](int level) {
        auto* widget = UI::LevelClimbProgressWidget::BuildTemplate(*Engine::SceneObject::Create("Widget", root));
        widget->SetWidgetModel(climb.WidgetModel(level));
        return widget;
    };
    const struct {
        int level;
        const char* text;
        float fill;
        int target;
    } cases[] = {{0, "0/2", 0, 2}, {1, "1/2", 0.5f, 2}, {2, "0/6", 0, 8}, {8, "0/12", 0, 20}, {19, "11/12", 11.0f / 12, 20}};
    for (const auto& c : cases) {
        auto* widget = make(c.level);
        EXPECT_EQ(widget->Text(), c.text) << c.level;
        EXPECT_FLOAT_EQ(widget->NormalisedProgress(), c.fill) << c.level;
        EXPECT_EQ(widget->PayoutTarget().Level, c.target) << c.level;
        auto* animator = widget->Animator();
        // Each shrub shows while its chest is still ahead.
        EXPECT_EQ(animator->m_ShrubBot->Owner().ActiveSelf(), c.level < 2) << c.level;
        EXPECT_EQ(animator->m_ShrubMid->Owner().ActiveSelf(), c.level < 8) << c.level;
        EXPECT_TRUE(animator->m_ShrubTop->Owner().ActiveSelf()) << c.level;
    }
    auto* animator = make(0)->Animator();
    const struct {
        int level;
        UI::LevelClimbProgressWidgetRevealablePart* part;
        bool reveal;
    } picks[] = {{1, animator->m_ShrubBot.Get(), false}, {2, animator->m_ShrubBot.Get(), true}, {3, animator->m_ShrubMid.Get(), false},
                 {8, animator->m_ShrubMid.Get(), true}, {20, animator->m_ShrubTop.Get(), true}, {21, animator->m_ShrubTop.Get(), false}};
    for (const auto& p : picks) {
        const auto [part, reveal] = animator->DecorationFor(p.level);
        EXPECT_EQ(part, p.part) << p.level;
        EXPECT_EQ(reveal, p.reveal) << p.level;
    }
    Engine::SceneObject::Destroy(root);
}

} // namespace
} // namespace Velmora::Tests
