#include <gtest/gtest.h>

#include "Code/App/CampaignSetup.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandIntroductionView.h"
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroductionView.h"
#include "Code/Campaigns/TreasureHunt/TreasureHuntCampaign.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntIntroductionView.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Campaign::GameplayCampaignHandler;

// A campaign window from 10:00 to 12:00 each day; the fixture's clock stands at 12:00 on 2026-03-10, so
// the test moves it into the window first.
constexpr const char* DAILY_WINDOW =
    R"({"MinLevelRequirement":1,"ActivationDate":"2026-03-10","ActivationTime":"10:00:00","Duration":7200,"Interval":79200})";
constexpr double TEN_THIRTY = 1773144000.0 - 1.5 * 3600;

class CampaignIntroductionWindowTest : public HubFixture {
protected:
    void SetUp() override {
        RegisterCampaigns();
        HubFixture::SetUp();
        GameplayCampaignHandler::ResetForTests();
    }
    void TearDown() override {
        GameplayCampaignHandler::ResetForTests();
        HubFixture::TearDown();
    }

    template <class T>
    static T* WaitFor() {
        T* view = nullptr;
        StepUntil([&] { return UI::UIViewController::HasViewInStack<T>(view) && view && !view->Closing(); }, 300, DT);
        return view;
    }

    // The window ends while the campaign's introduction is open; the sweep the game runs when it gets the
    // focus back ends the campaign, and then the player closes the introduction. An introduced flag was
    // then saved for a campaign whose keys had just been erased, and the next window in the same run was
    // never introduced.
    // `restart`: the campaign follows the hub again only after a new start (the level climb lets go of its
    // views when it ends); the others follow it for the whole run.
    template <class Campaign, class IntroductionView>
    void WindowEndingUnderTheIntroduction(void (IntroductionView::*close)(), bool restart) {
        Engine::Clock::SetFixed(TEN_THIRTY, 0);
        Campaign* campaign = GameplayCampaignHandler::FetchCampaignOfType<Campaign>();
        ASSERT_NE(campaign, nullptr);
        campaign->ApplyRemoteConfig(DAILY_WINDOW);
        campaign->Initialise();
        UI::HubView* hub = OpenHub();
        IntroductionView* view = WaitFor<IntroductionView>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(campaign->Active());

        Engine::Clock::SetFixed(TEN_THIRTY + 2 * 3600, 0); // 12:30
        struct Host : Engine::Component {};
        auto sweep = Engine::SceneObject::Create("app")->AddComponent<Host>()->StartCoroutine(
            GameplayCampaignHandler::DeactivateInactiveCampaigns());
        ASSERT_TRUE(StepUntil([&] { return sweep.Done(); }, 30, DT));
        ASSERT_FALSE(campaign->Active());
        (view->*close)();
        StepUntil([&] { return hub->Settled(); }, 900, DT);
        EXPECT_FALSE(campaign->Introduced());
        EXPECT_FALSE(Engine::Prefs::HasKey(campaign->SAVE_ID_INTRODUCED_STATE())) << "an inactive campaign writes nothing";
        EXPECT_FALSE(Engine::Prefs::HasKey(campaign->SAVE_ID_ACTIVE_STATE()));
        UI::UIViewController::UnloadViewImmediate<UI::HubView>(hub);
        StepDt(3);

        // The next day's window: introduced again.
        Engine::Clock::SetFixed(TEN_THIRTY + 24 * 3600, 0);
        if (restart) campaign->Initialise();
        OpenHub();
        StepDt(2);
        ASSERT_TRUE(campaign->Active());
        EXPECT_NE(WaitFor<IntroductionView>(), nullptr);
    }
};

TEST_F(CampaignIntroductionWindowTest, TheLevelClimbEndedUnderItsIntroductionSavesNothingAndIsIntroducedInItsNextWindow) {
    WindowEndingUnderTheIntroduction<Data::Campaign::LevelClimbCampaign, UI::LevelClimbIntroductionView>(
        &UI::LevelClimbIntroductionView::UIEvent_OnWantsExit, true);
}

TEST_F(CampaignIntroductionWindowTest, TheHelpingHandEndedUnderItsIntroductionSavesNothingAndIsIntroducedInALaterWindowOfTheRun) {
    WindowEndingUnderTheIntroduction<Data::Campaign::HelpingHandCampaign, UI::HelpingHandIntroductionView>(
        &UI::HelpingHandIntroductionView::UIEvent_OnCloseButtonPress, false);
}

TEST_F(CampaignIntroductionWindowTest, TheTreasureHuntEndedUnderItsIntroductionSavesNothingAndIsIntroducedInALaterWindowOfTheRun) {
    WindowEndingUnderTheIntroduction<Data::Campaign::TreasureHuntCampaign, UI::TreasureHuntIntroductionView>(
        &UI::TreasureHuntIntroductionView::UIEvent_OnClosePressed, false);
}

} // namespace
} // namespace Velmora::Tests
