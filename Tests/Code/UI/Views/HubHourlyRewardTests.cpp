/*
 * Follows the hourly reward through the hub: its button, the claim and waiting views, and the
 * introduction that walks a new player through a first claim. Each test starts at level 6 with the
 * introduction unseen; those about plain claims mark it as seen first, as it would otherwise take
 * over the hub. Time passes in two separate ways: StepDt runs frames and animations, while the
 * fixed clock, moved by hand, decides when a claim is due. The later tests interrupt the
 * introduction or put the bonus notice ahead of it, and check that the reward is neither lost nor
 * paid twice.
 */
#include <gtest/gtest.h>

#include "Code/Data/BalanceData.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/HourlyReward/HourlyRewardHandler.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/Views/BonusIntroPopup.h"
#include "Code/UI/Views/HourlyReward/HourlyRewardButton.h"
#include "Code/UI/Views/HourlyReward/HourlyRewardIntroduction.h"
#include "Code/UI/Views/HourlyReward/HourlyRewardViews.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using Data::HourlyRewardHandler;
using UI::HourlyRewardButton;
using UI::HourlyRewardClaimableView;
using UI::HourlyRewardUnavailableView;

class HubHourlyRewardTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        SetLevelNumber(6);
        // Tags are kept on process-wide objects: start each test from a player who has not seen it.
        Data::ProgressionData::SetProgressionTagStatus<Data::Progression::HourlyRewardIntroduced>(
            Data::Progression::ProgressionTagStatus::Unreached);
        // This has to follow HubFixture::SetUp, which clears the listeners of OnHubViewCreated.
        Handler().Initialise(); // as the start-up does: the feature check listens for hubs
    }
    static HourlyRewardHandler& Handler() { return Data::DataSource::OfType<HourlyRewardHandler>(); }
    static int Coins() { return Data::BalanceData::GetBalance(Data::BalanceType::Coins); }
    // Marks the introduction as done, so opening a hub leaves the button free for a test to press.
    static void SetIntroduced() {
        Data::ProgressionData::SetProgressionTagStatus<Data::Progression::HourlyRewardIntroduced>(
            Data::Progression::ProgressionTagStatus::Reached);
    }
    // Wherever it is: on the hub, or borrowed by an introduction screen.
    static HourlyRewardButton* Button(UI::HubView*) {
        // Searches the whole scene, inactive objects included, and ignores the hub argument. With
        // two hubs alive the first button found might belong to the wrong one, so tests unload a
        // hub before opening the next.
        auto buttons = Engine::SceneManager::FindComponents<HourlyRewardButton>(true);
        return buttons.empty() ? nullptr : buttons.front();
    }
    template <class T>
    static T* Open() {
        // Returns null when no such view is in the stack, which lets tests use it both to fetch a
        // view and to check that it is absent.
        T* view = nullptr;
        return UI::UIViewController::HasViewInStack<T>(view) ? view : nullptr;
    }
    // The coins of the bursts under the button, in flight or landed.
    static int BurstValue(HourlyRewardButton* button) {
        int total = 0;
        for (auto* stack : button->Owner().GetComponentsInChildren<UI::Animation::UIParticleStack>(true))
            for (int i = 0; i < stack->ParticleCount(); ++i) total += stack->ParticleAt(i).Value();
        return total;
    }
};

TEST_F(HubHourlyRewardTest, AClaimPaysPlainlyOrDoubledAndTheCoinsFlyWhenTheViewHasGone) {
    SetIntroduced();
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        Handler().Claim(false); // whatever was due
        // A claim starts a wait of one hour (3600 s), so 3601 s later the reward is due again by a
        // second.
        Engine::Clock::SetFixed(Engine::Clock::NowUnixSeconds() + 3601, 0);
        UI::HubView* hub = OpenHub();
        StepDt(12);
        HourlyRewardButton* button = Button(hub);
        ASSERT_TRUE(button && button->Owner().ActiveInHierarchy());
        EXPECT_TRUE(button->ClaimableLook());
        const int before = Coins();
        // Read before the press, so that the label and the balance are compared with what was on
        // offer at that moment.
        const int payout = Handler().CoinPayout();
        button->UIEvent_OnButtonPress();
        HourlyRewardClaimableView* view = Open<HourlyRewardClaimableView>();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->m_CoinAmountLabel.Get()->Text(), std::to_string(payout));
        auto* animator = hub->Owner().GetComponent<UI::HubViewAnimator>();
        EXPECT_EQ(animator->ControlViewCount(), 1);
        StepDt(10);
        std::string hidden;
        // One letter per hideable in the animator's own order: the dots at positions 1 and 2,
        // counted from 0, are the balances. Adding or reordering a hideable on the hub changes the
        // expected string.
        for (auto& h : animator->m_Hideables) hidden += h.Get()->Hidden() ? 'H' : '.';
        EXPECT_EQ(hidden, "H..HHHHHHHH"); // the two balances stay
        // The doubled round calls the callback for a watched ad directly, so no ad has to be
        // played.
        if (doubled) view->OnRewardedAdWatched(); else view->UIEvent_OnClaimButtonPress();
        // The balance grows at once, while the coin burst waits for the view's exit: a payout of
        // 50 would add 50 or 100 here with BurstValue still 0.
        EXPECT_EQ(Coins(), before + payout * (doubled ? 2 : 1));
        EXPECT_FALSE(Handler().Claimable());
        EXPECT_FALSE(button->ClaimableLook());
        EXPECT_EQ(BurstValue(button), 0); // not before the claim view's exit
        // The handle turns null when the view is destroyed, and the limit of 60 frames keeps a
        // view that never leaves from hanging the test.
        Engine::Handle<Engine::SceneObject> object(&view->Owner());
        for (int i = 0; i < 60 && object.Get(); ++i) StepDt();
        StepDt();
        EXPECT_EQ(BurstValue(button), payout * (doubled ? 2 : 1));
        // The next round opens a hub of its own, and Button has to find that one's button.
        UI::UIViewController::UnloadViewImmediate<UI::HubView>(hub);
        StepDt(2);
    }
}

TEST_F(HubHourlyRewardTest, BeforeItsTimeThePressShowsTheTimeLeftAndThatViewClosesOnceClaimable) {
    SetIntroduced();
    Handler().Claim(false);
    UI::HubView* hub = OpenHub();
    StepDt(12);
    Button(hub)->UIEvent_OnButtonPress();
    StepDt(12);
    HourlyRewardUnavailableView* view = Open<HourlyRewardUnavailableView>();
    ASSERT_TRUE(view);
    // Exactly one hour, although 24 frames have run since the claim, because the fixed clock has
    // not moved.
    EXPECT_EQ(view->m_TimeRemainingText.Get()->Text(), "01:00:00");
    Engine::Handle<Engine::SceneObject> object(&view->Owner());
    // Exactly 3600 s, without the spare second used above: a reward whose time has just come
    // already counts as claimable.
    Engine::Clock::SetFixed(Engine::Clock::NowUnixSeconds() + 3600, 0);
    StepDt(40);
    EXPECT_FALSE(object.Get());
    EXPECT_TRUE(Button(hub)->ClaimableLook()); // the countdown switched the look
}

TEST_F(HubHourlyRewardTest, TheButtonIsHiddenBelowLevelFive) {
    // One level below the threshold. The button still exists on the hub, just inactive, and Button
    // finds it because its search includes inactive objects.
    SetLevelNumber(4);
    UI::HubView* hub = OpenHub();
    StepDt(3);
    EXPECT_FALSE(Button(hub)->Owner().ActiveSelf());
}

TEST_F(HubHourlyRewardTest, TheIntroductionRunsOnceOnTheFirstHubAndWalksThroughAForcedClaim) {
    UI::HubView* hub = OpenHub();
    StepDt(3);
    EXPECT_TRUE(Engine::Log::Contains("HubView.SheduleSettlementRoutine<HourlyRewardIntroduction>"));
    ASSERT_TRUE(Open<UI::HourlyRewardIntroductionView>());
    const int before = Coins();
    Button(hub)->UIEvent_OnButtonPress(); // the borrowed button, pressed
    StepDt(12);
    EXPECT_FALSE(Open<UI::HourlyRewardIntroductionView>());
    HourlyRewardClaimableView* claim = Open<HourlyRewardClaimableView>();
    ASSERT_TRUE(claim);
    StepDt(2);
    // In the introduction the claim view ignores Close, so the player cannot leave this step
    // without taking the reward.
    claim->Close(); // cannot be dismissed unclaimed
    StepDt(12);
    ASSERT_TRUE(Open<HourlyRewardClaimableView>());
    claim->UIEvent_OnClaimButtonPress();
    EXPECT_EQ(Coins(), before + Handler().CoinPayout());
    // The closing view appears after the claim view has gone; the wait ends as soon as it opens,
    // or after 120 frames (7.5 s).
    for (int i = 0; i < 120 && !Open<UI::HourlyRewardPostIntroductionView>(); ++i) StepDt();
    UI::HourlyRewardPostIntroductionView* post = Open<UI::HourlyRewardPostIntroductionView>();
    ASSERT_TRUE(post);
    // Claiming is not what ends the introduction: the tag changes after the closing view is
    // dismissed, so a run that breaks off before that starts again on a later hub.
    EXPECT_EQ(Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::HourlyRewardIntroduced>(),
              Data::Progression::ProgressionTagStatus::Unreached);
    post->UIEvent_OnClosePress();
    StepDt(30);
    EXPECT_EQ(Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::HourlyRewardIntroduced>(),
              Data::Progression::ProgressionTagStatus::Reached);
    EXPECT_EQ(Button(hub)->Owner().Parent()->Name(), "DailyGiftsSlot"); // given back
    EXPECT_TRUE(hub->Settled());
    UI::UIViewController::UnloadViewImmediate<UI::HubView>(hub);
    StepDt(2);
    // Clears the message left by the first hub, which would otherwise make the check below fail.
    Engine::Log::ClearCaptured();
    OpenHub();
    StepDt(3);
    EXPECT_FALSE(Engine::Log::Contains("HourlyRewardIntroduction"));
}

TEST_F(HubHourlyRewardTest, AnIntroductionCutShortByTheHubGoingComesBackOnTheNextHub) {
    UI::HubView* hub = OpenHub();
    StepDt(3);
    ASSERT_TRUE(Open<UI::HourlyRewardIntroductionView>());
    UI::UIViewController::UnloadViewImmediate<UI::HubView>(hub);
    // The introduction's view may outlive the hub. Closing it makes sure that the view found at
    // the end belongs to the second hub.
    if (auto* intro = Open<UI::HourlyRewardIntroductionView>()) intro->CloseImmediate();
    StepDt(3);
    Engine::Log::ClearCaptured();
    OpenHub();
    StepDt(3);
    EXPECT_TRUE(Engine::Log::Contains("HubView.SheduleSettlementRoutine<HourlyRewardIntroduction>"));
    EXPECT_TRUE(Open<UI::HourlyRewardIntroductionView>());
}

// A claim made in an introduction that the program stopped before its end was forgotten at the next start:
// the introduction set the gift claimable again, and it paid a second time.
TEST_F(HubHourlyRewardTest, AGiftClaimedInAnIntroductionCutShortIsNotClaimableAgainAtTheNextStart) {
    UI::HubView* hub = OpenHub();
    StepDt(3);
    ASSERT_TRUE(Open<UI::HourlyRewardIntroductionView>());
    Button(hub)->UIEvent_OnButtonPress();
    StepDt(12);
    HourlyRewardClaimableView* claim = Open<HourlyRewardClaimableView>();
    ASSERT_TRUE(claim);
    claim->UIEvent_OnClaimButtonPress();
    const int paid = Coins();
    // Kept to compare with the time after the restart; an equal value shows that neither loading
    // nor the introduction has reset the wait.
    const Engine::DateTime next = Handler().ClaimAvailableTime();
    ASSERT_FALSE(Handler().Claimable());
    // The program stops before the introduction ends, and starts again a few minutes later.
    UI::UIViewController::UnloadViewImmediate<UI::HubView>(hub);
    StepDt(30);
    // Stands in for the program's exit: whatever view is left, inactive ones included, is closed
    // so that nothing carries over to the next hub.
    for (auto* view : Engine::SceneManager::FindComponents<UI::UIView>(true)) view->CloseImmediate();
    StepDt(3);
    // Ten minutes of the hour's wait, so after the restart the next claim is still 50 minutes
    // ahead.
    Engine::Clock::SetFixed(Engine::Clock::NowUnixSeconds() + 600, 0);
    Handler().Initialise();
    struct Host : Engine::Component {};
    // Load is a coroutine and needs a component to run on; the empty Host serves just for that.
    auto load = Engine::SceneObject::Create("app")->AddComponent<Host>()->StartCoroutine(Handler().Load(nullptr));
    ASSERT_TRUE(StepUntil([&] { return load.Done(); }, 10));
    EXPECT_EQ(Handler().ClaimAvailableTime(), next);

    hub = OpenHub();
    StepDt(3);
    // Checked a second time because opening the hub starts the introduction again, and that could
    // change the claim time as well.
    EXPECT_EQ(Handler().ClaimAvailableTime(), next) << "the saved claim time lies ahead and is kept";
    EXPECT_FALSE(Handler().Claimable());
    // The introduction goes on without a second claim: the press shows the time left.
    ASSERT_TRUE(Open<UI::HourlyRewardIntroductionView>());
    Button(hub)->UIEvent_OnButtonPress();
    StepDt(12);
    EXPECT_FALSE(Open<HourlyRewardClaimableView>());
    HourlyRewardUnavailableView* wait = Open<HourlyRewardUnavailableView>();
    ASSERT_TRUE(wait);
    wait->Close();
    UI::HourlyRewardPostIntroductionView* post = nullptr;
    // The predicate also stores the view it finds, so post is set once the wait succeeds. DT is
    // passed to keep the step length used by StepDt.
    ASSERT_TRUE(StepUntil([&] { return (post = Open<UI::HourlyRewardPostIntroductionView>()) != nullptr; }, 200, DT));
    post->UIEvent_OnClosePress();
    StepDt(30);
    EXPECT_EQ(Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::HourlyRewardIntroduced>(),
              Data::Progression::ProgressionTagStatus::Reached);
    // The balance still equals the one right after the first claim, so the repeated introduction
    // has paid nothing.
    EXPECT_EQ(Coins(), paid);
    EXPECT_TRUE(hub->Settled());
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {
// After the Bonus Levels notice (which slides the hub's elements away) the introduction borrows the gift's
// button only once it is back in place: borrowed while away it stood off the screen and no tap ended it.
TEST_F(HubHourlyRewardTest, AfterTheBonusNoticeTheIntroductionBorrowsTheButtonBackInPlace) {
    // The first level past the main ones, with the introduction still unseen, so the bonus notice
    // and the introduction are both due on this hub.
    SetLevelNumber(MAIN_LEVELS + 1);
    UI::HubView* hub = OpenHub();
    StepDt();
    UI::BonusIntroPopup* popup = Open<UI::BonusIntroPopup>();
    ASSERT_TRUE(popup);
    // Gives the notice 2.5 s to finish its entry and the hub's elements time to slide away before
    // the button is tapped.
    StepDt(40);
    TapOn(*Find(popup->Owner(), "Button"));
    for (int i = 0; i < 400 && !Open<UI::HourlyRewardIntroductionView>(); ++i) StepDt();
    ASSERT_TRUE(Open<UI::HourlyRewardIntroductionView>());
    StepDt(2);
    auto* rt = Button(hub)->Owner().GetComponent<Engine::UI::RectTransform>();
    // Brings the transform up to date with the layout before the corners are read from it.
    rt->ApplyToTransform();
    const auto corners = rt->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 50) and (300,
    // 150) give (200, 100).
    const float x = (corners[0].x + corners[2].x) / 2, y = (corners[0].y + corners[2].y) / 2;
    auto* screen = hub->Owner().GetComponent<Engine::UI::RectTransform>();
    const auto bounds = screen->GetWorldCorners();
    // The centre has to lie strictly inside the hub's rectangle; a button partly over the edge
    // would still pass.
    EXPECT_TRUE(x > bounds[0].x && x < bounds[2].x && y > bounds[0].y && y < bounds[2].y) << x << ", " << y;
}
} // namespace
} // namespace Velmora::Tests
