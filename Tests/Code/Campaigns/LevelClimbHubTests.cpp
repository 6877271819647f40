/*
 * Takes the level climb through an open hub: its activation, the introduction popup, the button on
 * the campaign shelf and the information popup behind that button. SetUp gives the climb a time
 * window as remote config JSON and initialises it; a test that needs another window applies new
 * JSON before it opens the hub. Popups and slides need several frames, so the tests step until a
 * condition holds, with a limit on the steps. The time left changes when a test sets the clock and
 * not by stepping, which is why countdown texts can be compared exactly.
 */
#include <gtest/gtest.h>

#include "Code/App/CampaignSetup.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignButton.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroduction.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbInformationView.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbInformationViewAnimator.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/UI/Canvas.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroductionView.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/Platform/Clock.h"
#include "Engine/UI/CanvasGroup.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Campaign::GameplayCampaignHandler;
using Data::Campaign::LevelClimbCampaign;

class LevelClimbHubTest : public HubFixture {
protected:
    void SetUp() override {
        RegisterCampaigns();
        HubFixture::SetUp();
        GameplayCampaignHandler::ResetForTests();
        // Fetched after the reset, so the pointer belongs to the handler state the test will run
        // on. The config has to be in place before Initialise.
        climb = GameplayCampaignHandler::FetchCampaignOfType<LevelClimbCampaign>();
        // A window that opened at 10:00 on the fixture's day (the clock stands at 12:00).
        climb->ApplyRemoteConfig(R"({"MinLevelRequirement":1,"ActivationDate":"2026-03-10","ActivationTime":"10:00:00","Duration":7200,"Interval":86400})");
        climb->Initialise();
    }
    void TearDown() override {
        GameplayCampaignHandler::ResetForTests();
        HubFixture::TearDown();
    }
    // The lookup fills view through its reference argument. The result of StepUntil is dropped, so
    // a popup that fails to show within 200 steps comes back as null and callers must assert on
    // the pointer first.
    UI::LevelClimbIntroductionView* WaitForIntroduction() {
        UI::LevelClimbIntroductionView* view = nullptr;
        StepUntil([&] { return UI::UIViewController::HasViewInStack<UI::LevelClimbIntroductionView>(view) && view; }, 200, DT);
        return view;
    }
    // The shelf hands out the button by its campaign-typed base, and the downcast relies on the
    // climb's button being a LevelClimbCampaignButton. A null stays null through the cast. The
    // button is looked up anew on each call, so no pointer is kept from a hub that has closed.
    static UI::LevelClimbCampaignButton* Button() {
        UI::HubViewCampaignButton<LevelClimbCampaign>* button = nullptr;
        UI::HubViewCampaignButtonShelf::TryFetchButton(button, true);
        return static_cast<UI::LevelClimbCampaignButton*>(button);
    }

    LevelClimbCampaign* climb = nullptr;
};

TEST_F(LevelClimbHubTest, AHubInsideTheWindowActivatesAndIntroducesTheClimbOnceThenItsButtonCountsDown) {
    UI::HubView* hub = OpenHub();
    EXPECT_TRUE(climb->Active());
    // The queue keys its routines by type. With the climb active, the ordinary level transition
    // routine must be switched off.
    EXPECT_TRUE(Settlement::SettlementQueue::IsDisabled(std::type_index(typeid(UI::HubViewLevelTransitionRoutine))));
    UI::LevelClimbIntroductionView* view = WaitForIntroduction();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(Button(), nullptr);
    // Out of sight behind the popup, then brought in from the left to the top of the shelf.
    auto alpha = [] { return Button()->Owner().GetComponent<Engine::UI::CanvasGroup>()->Alpha(); };
    EXPECT_EQ(alpha(), 0);
    // Closing the popup is what lets the hidden button come in.
    view->UIEvent_OnWantsExit();
    auto* rt = Button()->Owner().GetComponent<Engine::UI::RectTransform>();
    ASSERT_TRUE(StepUntil([&] { return alpha() == 1; }, 400, DT));
    // Read on the first step with full alpha, when the slide may already have moved a little; the
    // tolerance of 30 below absorbs that.
    const float start = rt->AnchoredPosition().x;
    ASSERT_TRUE(StepUntil([&] { return hub->Settled(); }, 400, DT));
    EXPECT_NEAR(rt->AnchoredPosition().x, start + UI::LevelClimbIntroduction::SLIDE_DISTANCE, 30);
    EXPECT_EQ(Button()->GetTransform().LocalScale().x, 1);
    // First among its siblings means the top of the shelf.
    EXPECT_EQ(Button()->Owner().Parent()->Children().front(), &Button()->Owner());
    EXPECT_TRUE(climb->Introduced());
    EXPECT_EQ(Engine::Prefs::GetString(climb->SAVE_ID_INTRODUCED_STATE()), "True");
    ASSERT_TRUE(Button()->Owner().ActiveSelf());
    EXPECT_EQ(Button()->StatusLabel()->Text(), TimeFormatter::EventDurationTimeString(climb->TimeRemaining()));

    // The next hub shows the button at once and introduces nothing.
    hub->CloseImmediate();
    // Lets the closed hub go before another one opens, so the lookups below find the new hub's
    // button.
    StepDt(2);
    OpenHub();
    StepDt(4);
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::LevelClimbIntroductionView>());
    ASSERT_NE(Button(), nullptr);
    EXPECT_TRUE(Button()->Owner().ActiveSelf());

    // Once the window has passed the label says so.
    Engine::Clock::SetFixed(Engine::Clock::Now().unixSeconds + 3 * 3600, 0);
    // The label refreshes as frames pass and not when the clock is set, so it needs steps before
    // it can be read.
    StepDt(40);
    EXPECT_EQ(Button()->StatusLabel()->Text(), UI::LevelClimbCampaignButton::ENDED_TEXT);
}

TEST_F(LevelClimbHubTest, OutsideTheWindowTheHubNeitherActivatesTheClimbNorShowsItsButton) {
    // Replaces the window from SetUp with one that opens a day after the fixture's date, so at
    // noon it is still ahead.
    climb->ApplyRemoteConfig(R"({"MinLevelRequirement":1,"ActivationDate":"2026-03-11","ActivationTime":"10:00:00","Duration":7200,"Interval":86400})");
    OpenHub();
    StepDt(20);
    EXPECT_FALSE(climb->Active());
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::LevelClimbIntroductionView>());
    // The button exists even when the climb is not running; it is hidden by its inactive object,
    // so a null check alone would not tell the two states apart.
    ASSERT_NE(Button(), nullptr);
    EXPECT_FALSE(Button()->Owner().ActiveSelf());
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

TEST_F(LevelClimbHubTest, TheButtonOpensTheClimbsInformationWithItsProgressAndTimeLeft) {
    // Until 14:00.
    climb->ApplyRemoteConfig(R"({"MinLevelRequirement":1,"ActivationDate":"2026-03-10","ActivationTime":"10:00:00","Duration":14400,"Interval":86400})");
    climb->AvailabilityCondition().Evaluate();
    // Activated by hand and marked as introduced before the hub opens, so no introduction comes
    // between the hub and the click.
    climb->Activate();
    climb->SetIntroduced(true);
    climb->SetLevelProgression(5);
    OpenHub();
    StepDt(4);
    ASSERT_NE(Button(), nullptr);
    Button()->UIEvent_OnClick();
    UI::LevelClimbInformationView* view = nullptr;
    // No step lies between the click and this lookup: the popup must be in the stack as soon as
    // the click returns.
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::LevelClimbInformationView>(view) && view);
    // Its animator plays "layout_entry" and lets the state machine rest again once the popup is in.
    auto* animator = view->Owner().GetComponent<UI::Animation::LevelClimbInformationViewAnimator>();
    ASSERT_NE(animator, nullptr);
    auto* machine = view->Owner().GetComponent<Engine::Animator>();
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(machine->Enabled());
    EXPECT_EQ(machine->GetCurrentAnimatorStateInfo(0).name, UI::Animation::LevelClimbInformationViewAnimator::ENTRY_STATE);
    ASSERT_TRUE(StepUntil([&] { return animator->EntryAnimationComplete(); }, 60, DT));
    EXPECT_FALSE(machine->Enabled());
    // Progress is measured over the whole climb, 5 of 20 levels, which gives 5 / 20 = 0.25.
    EXPECT_FLOAT_EQ(view->ProgressFill(), 0.25f);
    EXPECT_EQ(view->ProgressLabel()->Text(), "5/20");
    EXPECT_EQ(view->DurationLabel()->Text(), TimeFormatter::EventDurationTimeString(climb->TimeRemaining()));
    // Noon plus three hours is 15:00, one hour past the end of the window.
    Engine::Clock::SetFixed(Engine::Clock::Now().unixSeconds + 3 * 3600, 0);
    StepDt(80);
    EXPECT_EQ(view->DurationLabel()->Text(), UI::LevelClimbInformationView::ENDED_TEXT);
    // It leaves through "layout_exit", on a canvas of its own sorted on "UI_1".
    Engine::Handle<UI::LevelClimbInformationView> open(view);
    view->UIEvent_OnClosePressed();
    StepDt();
    // One step after the close the view must still exist, since its exit animation is playing. The
    // handle turns false once the view is destroyed, and from then on the raw view, machine and
    // canvas pointers must not be used.
    ASSERT_TRUE(open);
    EXPECT_EQ(machine->GetCurrentAnimatorStateInfo(0).name, UI::Animation::LevelClimbInformationViewAnimator::EXIT_STATE);
    auto* canvas = view->Owner().GetComponent<Engine::UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(Engine::SortingLayers::NameOf(canvas->SortingLayerId()), "UI_1");
    ASSERT_TRUE(StepUntil([&] { return !open; }, 60, DT));
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

TEST_F(LevelClimbHubTest, TheIntroductionCountsDownTheTimeLeftUntilTheWindowEndsAndItsCloseRaisesWantsExit) {
    // Until 14:00.
    climb->ApplyRemoteConfig(R"({"MinLevelRequirement":1,"ActivationDate":"2026-03-10","ActivationTime":"10:00:00","Duration":14400,"Interval":86400})");
    OpenHub();
    UI::LevelClimbIntroductionView* view = WaitForIntroduction();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->DurationLabel(), nullptr);
    EXPECT_EQ(view->DurationLabel()->Text(), "02:00:00") << "two hours left";
    // Moves on by 3600 + 3540 + 18 = 7158 seconds. Of the 7200 that were left, 42 remain, and the
    // text drops its hour and minute fields.
    Engine::Clock::SetFixed(Engine::Clock::Now().unixSeconds + 3600 + 59 * 60 + 18, 0);
    StepDt(70);
    EXPECT_EQ(view->DurationLabel()->Text(), "42s");
    // Past the end the countdown stops and the label keeps its last text.
    Engine::Clock::SetFixed(Engine::Clock::Now().unixSeconds + 3600, 0);
    StepDt(70);
    EXPECT_EQ(view->DurationLabel()->Text(), "42s");
    int exits = 0, continues = 0;
    view->OnWantsExit.Add([&] { ++exits; });
    view->OnWantsContinue.Add([&] { ++continues; });
    // Both handlers are attached before the press, and the counts are read without a step in
    // between, so the event has to be raised within the call itself.
    view->UIEvent_OnWantsExit();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(continues, 0);
    EXPECT_TRUE(view->Closing());
}

} // namespace
} // namespace Velmora::Tests
