/*
 * Checks how the hub clears its elements away while something else needs the screen, and brings
 * them back afterwards. Popups and a playback ask for room, the animator hides its elements if the
 * asking type is listed, and a string of H and dots shows the outcome. The list of accepted types
 * is static, so it is reset after each test.
 */
#include <gtest/gtest.h>

#include "Code/UI/Views/BonusIntroPopup.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/HubView_Components/ISettingsScreen.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {

// Stands in for the restoration playback, which asks the hub for room without being a screen.
class RestorationPlaybackRoutine : public Engine::Component, public UI::IViewSpaceOverrideSource {};

namespace {

using UI::BonusIntroPopup;
using UI::HubElement;
using UI::HubView;
using UI::HubViewAnimator;

class HubViewAnimatorTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        hub = OpenHub();
        animator = hub->Owner().GetComponent<HubViewAnimator>();
        // The entry moves must be over, or a test would mistake them for its own hiding and
        // showing.
        StepDt(12); // settled
    }
    void TearDown() override {
        // The listed types outlive the hub, so a type listed by one test would otherwise still be
        // answered in the next.
        HubViewAnimator::ForgetOverrideSourcesForTests();
        HubFixture::TearDown();
    }
    // Which of the eleven elements are hidden, in field order ('H' hidden, '.' shown), once moves have ended.
    std::string Hidden() {
        // Calling this advances the game by ten frames; it is not a plain read.
        StepDt(10);
        std::string out;
        // A missing element also gives a dot, so the string alone cannot tell missing from shown.
        // The first test therefore checks the handles themselves.
        for (auto& h : animator->m_Hideables) out += h.Get() && h.Get()->Hidden() ? 'H' : '.';
        return out;
    }
    static BonusIntroPopup* Popup() {
        auto* popup = UI::UIViewController::CreateView<BonusIntroPopup>();
        StepDt();
        return popup;
    }
    HubView* hub = nullptr;
    HubViewAnimator* animator = nullptr;
};

TEST_F(HubViewAnimatorTest, EveryElementIsOnTheTemplate) {
    for (size_t i = 0; i < animator->m_Hideables.size(); ++i) EXPECT_TRUE(animator->m_Hideables[i].Get()) << i;
    EXPECT_EQ(Hidden(), "...........");
}

TEST_F(HubViewAnimatorTest, TwoStackedPopupsBringTheElementsBackOnlyWhenBothHaveClosed) {
    // Both closing orders run on the same hub, so the first pass has to end with no control views
    // and all elements shown.
    for (bool newestFirst : {true, false}) {
        SCOPED_TRACE(newestFirst);
        BonusIntroPopup* first = Popup();
        EXPECT_FALSE(Engine::Log::Contains("can't override"));
        EXPECT_EQ(Hidden(), "HHHHHHHHHHH");
        BonusIntroPopup* second = Popup();
        EXPECT_EQ(animator->ControlViewCount(), 2);
        (newestFirst ? second : first)->CloseImmediate();
        EXPECT_EQ(Hidden(), "HHHHHHHHHHH");
        (newestFirst ? first : second)->CloseImmediate();
        EXPECT_EQ(Hidden(), "...........");
        EXPECT_EQ(animator->ControlViewCount(), 0);
    }
}

TEST_F(HubViewAnimatorTest, APlaybackHidesEverythingUntilTheStackNextEmpties) {
    ASSERT_TRUE(HubViewAnimator::ListOverrideSource<RestorationPlaybackRoutine>());
    BonusIntroPopup* log = Popup(); // the screen that started the playback
    // A plain local object that never enters the view stack, which is why the control view count
    // stays at the popup's one.
    RestorationPlaybackRoutine playback;
    hub->AttemptViewSpaceOverride(&playback);
    EXPECT_EQ(animator->ControlViewCount(), 1); // no control view of its own
    EXPECT_EQ(Hidden(), "HHHHHHHHHHH");
    // The playback never reports an end. Closing the last stacked view is what brings the elements
    // back.
    log->CloseImmediate();
    EXPECT_EQ(Hidden(), "...........");
}

TEST_F(HubViewAnimatorTest, AnUnlistedSourceIsNotAnsweredAndATypeOfAnotherNameCannotBeListed) {
    // Run after the hub has opened, so that even the popup type the other tests rely on is no
    // longer answered.
    HubViewAnimator::ForgetOverrideSourcesForTests();
    Engine::Log::ClearCaptured();
    Popup();
    EXPECT_TRUE(Engine::Log::Contains("can't override HubView ViewSpace as no IViewSpaceOverride<BonusIntroPopup>"));
    EXPECT_EQ(Hidden(), "...........");
    struct NotAScreenOfTheHub : UI::IViewSpaceOverrideSource {};
    EXPECT_FALSE(HubViewAnimator::ListOverrideSource<NotAScreenOfTheHub>());
}

TEST_F(HubViewAnimatorTest, LeavingTheHubWithViewsStackedEndsAtOnceAndLeavesTheElementsAsTheyAre) {
    BonusIntroPopup* popup = Popup();
    EXPECT_EQ(Hidden(), "HHHHHHHHHHH");
    Engine::Handle<Engine::SceneObject> hubObject(&hub->Owner());
    // The popup is still open and the elements are hidden, so there is a stacked view that the
    // exit must not wait for.
    hub->Close();
    StepDt(2);
    EXPECT_FALSE(hubObject.Get()); // the exit completed at once
    // The popup outlives the hub here, and its closing has to work without the hub's animator.
    popup->CloseImmediate();
    StepDt(2);
}

TEST_F(HubViewAnimatorTest, TheSettingsButtonRaisesItsEventAndAsksForTheSettingsScreen) {
    int raised = 0;
    hub->OnSettingsButtonPressed().Add([&](HubView*) { ++raised; });
    UI::ISettingsScreen::SetCurrent(nullptr); // the bare port: a press is logged
    // Cleared just before the press, so a match can only come from the press.
    Engine::Log::ClearCaptured();
    hub->UIEvent_OnSettingsButtonPress();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Engine::Log::Contains(UI::ISettingsScreen::NO_SETTINGS_LINE));
}

} // namespace
} // namespace Velmora::Tests
