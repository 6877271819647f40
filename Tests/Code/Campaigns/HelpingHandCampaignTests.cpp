/*
 * Tests a campaign that rewards a run of wins: its payout pieces on their own, its saved state
 * under a set clock, and its part in the hub. The first two tests need no fixture.
 * HelpingHandCampaignTest activates the campaign itself and puts it through saving, loading and
 * its conditions, while HelpingHandHubTest gives it a time window and leaves activation to the
 * opening hub. Both fixtures reset GameplayCampaignHandler before fetching the campaign and again
 * in TearDown, because that state outlives a single test.
 */
#include <gtest/gtest.h>

#include "Code/Campaigns/HelpingHand/Views/HelpingHandInformationView.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandInformationViewAnimator.h"

#include <filesystem>
#include <fstream>

#include "Code/App/CampaignSetup.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"
#include "Code/Campaigns/HelpingHand/Routines/HelpingHandPayoutRoutine.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandCampaignButton.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandIntroduction.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandIntroductionView.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Random/Random.h"
#include "Tests/Code/Promotions/PeripheryFixture.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Campaign::GameplayCampaignHandler;
using Data::Campaign::HelpingHandCampaign;
using Data::Campaign::HelpingHandPayoutRoutine;
using Data::Campaign::HelpingHandTier3PayoutRoutine;
using Engine::Prefs;

// The cases with three or more cards expect an index from 1 to count - 2, so a rack of 10 gives 1
// to 8 and a rack of 3 gives just 1. Smaller racks have one fixed answer: 0 when empty, 1 for one
// or two cards.
TEST(HelpingHandPayoutRoutine, TheWildCardsPlaceLiesStrictlyInsideTheRackAndNeverOutsideIt) {
    Engine::Random::Seed(7);
    // {rack count, lowest, highest}
    const struct {
        int count, low, high;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 2}, {10, 1, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        int low = 1000, high = -1;
        // With 10 cards there are 8 possible places, so 200 draws on a fixed seed bring up both
        // ends of the range. That lets the test demand the exact lowest and highest index instead
        // of mere bounds.
        for (int i = 0; i < 200; ++i) {
            const int index = HelpingHandTier3PayoutRoutine::InsertionIndex(c.count);
            low = std::min(low, index);
            high = std::max(high, index);
        }
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

TEST(HelpingHandPayoutRoutine, AStreakBuildsOneTierPerStepAndOnlyOneToThreeAreAccepted) {
    for (int streak = 1; streak <= 3; ++streak) {
        auto* payout = HelpingHandPayoutRoutine::Create(streak);
        ASSERT_EQ(static_cast<int>(payout->PayoutRoutines().size()), streak);
        EXPECT_FALSE(payout->Complete());
        // The tiers have owners of their own, apart from the payout's. They are destroyed first
        // because the list of them is reached through the payout.
        for (auto& tier : payout->PayoutRoutines()) Engine::SceneObject::Destroy(&tier->Owner());
        Engine::SceneObject::Destroy(&payout->Owner());
    }
    for (int streak : {0, -1, 4}) {
        try {
            HelpingHandPayoutRoutine::Create(streak);
            // Reached when Create returns instead of throwing; without this line an accepted
            // streak would pass unnoticed.
            ADD_FAILURE() << "streak " << streak << " accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      "can't create payout routine for streak: " + std::to_string(streak) + ". streak must be within range 1-3");
        }
    }
    EXPECT_EQ(HelpingHandPayoutRoutine::PlacementPosition(1, 0), Engine::Vector2(0, 0));
    EXPECT_EQ(HelpingHandPayoutRoutine::PlacementPosition(3, 1), Engine::Vector2(0, 0.1f));
}

class HelpingHandCampaignTest : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        GameplayCampaignHandler::ResetForTests();
        HelpingHandCampaign::ReloadConfig();
        helping = GameplayCampaignHandler::FetchCampaignOfType<HelpingHandCampaign>();
        // The clock must stand inside the campaign's window before activation is asked for. If the
        // assertion below fails, gtest skips the test body but still runs TearDown.
        SetTime(2022, 5, 2, 12, 0);
        ASSERT_TRUE(GameplayCampaignHandler::CampaignActivationAvailable<HelpingHandCampaign>());
        helping->Activate();
    }
    void TearDown() override {
        GameplayCampaignHandler::ResetForTests();
        HelpingHandCampaign::ReloadConfig();
        // Undoes the switch to an empty asset directory made by the quit widget test, so later
        // tests find the packaged assets again.
        Engine::AssetRoot::Reset();
        PeripheryFixture::TearDown();
    }
    // Clears the active flag first, so an active campaign afterwards shows that Load restored it
    // from the saved state. The coroutine gets at most 50 steps to finish.
    void Load() {
        helping->SetActive(false);
        auto h = host->StartCoroutine(helping->Load(nullptr));
        ASSERT_TRUE(StepUntil([&] { return h.Done(); }, 50));
    }
    HelpingHandCampaign* helping = nullptr;
};

TEST_F(HelpingHandCampaignTest, TheStreakIsSavedKeptWithinItsTiersOnLoadAndErasedWithTheCampaign) {
    helping->SetWinStreak(2);
    helping->Save();
    EXPECT_EQ(Prefs::GetInt(HelpingHandCampaign::SAVE_ID_WIN_STREAK), 2);
    // {saved text or number, loaded streak}
    for (const auto& [saved, loaded] : std::vector<std::pair<int, int>>{{7, 3}, {-2, 0}, {1, 1}}) {
        Prefs::SetInt(HelpingHandCampaign::SAVE_ID_WIN_STREAK, saved);
        Load();
        EXPECT_TRUE(helping->Active());
        EXPECT_EQ(helping->WinStreak(), loaded) << "saved " << saved;
    }
    // A missing key is a case of its own: it must load as a streak of 0 and not keep the 1 left by
    // the last round of the loop.
    Prefs::DeleteKey(HelpingHandCampaign::SAVE_ID_WIN_STREAK);
    Load();
    EXPECT_EQ(helping->WinStreak(), 0);
    helping->SetWinStreak(3);
    helping->Deactivate();
    // Checks for the key and not its value, since a stored 0 would read the same as an erased
    // streak.
    EXPECT_FALSE(Prefs::HasKey(HelpingHandCampaign::SAVE_ID_WIN_STREAK));
    EXPECT_EQ(helping->WinStreak(), 0);
}

TEST_F(HelpingHandCampaignTest, TheQuitWidgetNeedsTheRunningCampaignAndItsConfiguration) {
    ASSERT_TRUE(Engine::AssetRoot::FindDefault());
    EXPECT_FALSE(helping->Applicable());  // not introduced yet
    helping->SetIntroduced(true);
    EXPECT_TRUE(helping->Applicable());
    // The end is exclusive: at exactly 10:00 the campaign no longer applies.
    SetTime(2022, 5, 3, 10, 0);  // the window's end
    EXPECT_FALSE(helping->Applicable());
    // Back inside the window and still introduced, so the missing configuration is the one reason
    // left for the refusal below.
    SetTime(2022, 5, 2, 12, 0);

    // Packaged without the configuration: the confirmation goes on without the widget and says why.
    const auto empty = std::filesystem::temp_directory_path() / "velmora-helping-hand-no-config";
    std::filesystem::create_directories(empty);
    ASSERT_TRUE(Engine::AssetRoot::SetRoot(empty.string()));
    HelpingHandCampaign::ReloadConfig();
    // Empties the captured log so that the error found below must come from the following call to
    // Applicable.
    Engine::Log::ClearCaptured();
    EXPECT_FALSE(helping->Applicable());
    EXPECT_TRUE(Engine::Log::Contains(HelpingHandCampaign::CONFIG_ERROR, Engine::LogLevel::Error));
}

class HelpingHandHubTest : public HubFixture {
protected:
    void SetUp() override {
        RegisterCampaigns();
        HubFixture::SetUp();
        GameplayCampaignHandler::ResetForTests();
        helping = GameplayCampaignHandler::FetchCampaignOfType<HelpingHandCampaign>();
        // A window from 10:00 to 14:00 on the fixture's day (the clock stands at 12:00).
        helping->ApplyRemoteConfig(R"({"MinLevelRequirement":1,"ActivationDate":"2026-03-10","ActivationTime":"10:00:00","Duration":14400,"Interval":86400})");
        // Runs after the window is set. The duration of 14400 seconds is four hours, and the
        // campaign is not activated here: the test expects opening the hub to do that.
        helping->Initialise();
    }
    void TearDown() override {
        helping->RemoveSubscriptions();
        GameplayCampaignHandler::ResetForTests();
        HubFixture::TearDown();
    }
    // Gives null when the shelf hands back no button, so callers check before using it. A hidden
    // button must still be found, because the hub test reads ActiveSelf as false through it at the
    // end.
    static UI::HelpingHandCampaignButton* Button() {
        UI::HubViewCampaignButton<HelpingHandCampaign>* button = nullptr;
        UI::HubViewCampaignButtonShelf::TryFetchButton(button, true);
        return static_cast<UI::HelpingHandCampaignButton*>(button);
    }
    HelpingHandCampaign* helping = nullptr;
};

TEST_F(HelpingHandHubTest, AHubInTheWindowIntroducesTheHelpingHandOnceAndItsButtonCountsDownToItsEnd) {
    UI::HubView* hub = OpenHub();
    EXPECT_TRUE(helping->Active());
    EXPECT_TRUE(Settlement::SettlementQueue::IsDisabled(std::type_index(typeid(UI::HubViewLevelTransitionRoutine))));
    UI::HelpingHandIntroductionView* view = nullptr;
    // The call both reports the view and fills in the pointer; the extra test of the pointer
    // guards the uses below.
    ASSERT_TRUE(StepUntil([&] { return UI::UIViewController::HasViewInStack<UI::HelpingHandIntroductionView>(view) && view; }, 200, DT));
    EXPECT_EQ(view->RemainingLabel()->Text(), TimeFormatter::EventDurationTimeString(helping->TimeRemaining()));
    // The helping hand's button is on the shelf from the start; it is not brought in.
    ASSERT_NE(Button(), nullptr);
    EXPECT_TRUE(Button()->Owner().ActiveSelf());
    view->UIEvent_OnCloseButtonPress();
    ASSERT_TRUE(StepUntil([&] { return hub->Settled(); }, 400, DT));
    EXPECT_TRUE(helping->Introduced());
    EXPECT_EQ(Prefs::GetString(helping->SAVE_ID_INTRODUCED_STATE()), "True");
    EXPECT_EQ(Button()->TimeRemainingLabel()->Text(), TimeFormatter::EventDurationTimeString(helping->TimeRemaining()));
    // The button opens the information popup, which comes in through its own animator's default entry.
    Button()->UIEvent_OnClick();
    UI::HelpingHandInformationView* info = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::HelpingHandInformationView>(info) && info);
    auto* infoAnimator = info->Owner().GetComponent<UI::Animation::HelpingHandInformationViewAnimator>();
    ASSERT_NE(infoAnimator, nullptr);
    // Checked before any step is run, so the completion seen next comes from the animation having
    // played.
    EXPECT_FALSE(infoAnimator->EntryAnimationComplete());
    ASSERT_TRUE(StepUntil([&] { return infoAnimator->EntryAnimationComplete(); }, 60, DT));
    info->UIEvent_OnClosePressed();
    ASSERT_TRUE(StepUntil([] { return !UI::UIViewController::HasViewInStack<UI::HelpingHandInformationView>(); }, 60, DT));

    // A second hub in the same window must show the button without the introduction, now that the
    // introduced state has been saved.
    hub->CloseImmediate();
    StepDt(2);
    OpenHub();
    StepDt(4);
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::HelpingHandIntroductionView>());
    ASSERT_NE(Button(), nullptr);
    EXPECT_TRUE(Button()->Owner().ActiveSelf());

    // Past the window the label says so; once the campaign has stopped the button goes.
    Engine::Clock::SetFixed(Engine::Clock::Now().unixSeconds + 3 * 3600, 0);
    // Three hours on from 12:00 is 15:00, an hour past the window's end. The label changes while
    // stepping, but the button stays until Deactivate is called.
    StepDt(40);
    EXPECT_EQ(Button()->TimeRemainingLabel()->Text(), UI::HelpingHandCampaignButton::ENDED_TEXT);
    helping->Deactivate();
    StepDt(2);
    EXPECT_FALSE(Button()->Owner().ActiveSelf());
}

} // namespace
} // namespace Velmora::Tests
