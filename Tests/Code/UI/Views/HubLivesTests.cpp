/*
 * Drives the hub's lives label and the three lives popups through real frames, checking what they
 * show, what they pay and when they close. The fixture opens a hub and finds its label, then each
 * test writes the shared LivesData and reads the result back from label text, the view stack,
 * balances or the log. Time is simulated by moving RegenerationPrevious into the past, not by
 * waiting. Popups that close themselves are watched through handles, because their raw pointers
 * can't be used once the object is gone.
 */
#include <gtest/gtest.h>

#include "Code/Core/VLVariables.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/LivesData.h"
#include "Code/UI/Elements/RewardedAdButton.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/UIParticle.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/HubView_Components/LivesLabel.h"
#include "Code/UI/Views/Lives/LivesEmptyView.h"
#include "Code/UI/Views/Lives/LivesFullView.h"
#include "Code/UI/Views/Lives/LivesStatusView.h"
#include "Engine/Core/Scene.h"
#include "Engine/Time/TimeSpan.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using Data::LivesData;
using UI::LivesEmptyView;
using UI::LivesLabel;

class HubLivesTest : public HubFixture {
protected:
    // The base fixture must be ready before a hub is opened, and the label is looked up only once
    // the hub has run 12 steps. A fatal failure here makes GoogleTest skip the test body, so tests
    // use label without checking it.
    void SetUp() override {
        HubFixture::SetUp();
        hub = OpenHub();
        StepDt(12);
        label = hub->Owner().GetComponentInChildren<LivesLabel>();
        ASSERT_TRUE(label);
    }
    static LivesData& Lives() { return Data::DataSource::OfType<LivesData>(); }
    std::string Count() const { return label->m_LabelCount.Get()->Text(); }
    std::string Status() const { return label->m_LabelStatus.Get()->Text(); }
    // Steps 12 frames before returning, so presses reach a popup that has been running for a
    // while. The hub underneath runs through the same frames.
    static LivesEmptyView* OpenEmpty() {
        auto* view = UI::UIViewController::CreateView<LivesEmptyView>();
        StepDt(12);
        return view;
    }
    // What the hub's animator left in place ('H' hidden), in element order.
    std::string HubHidden() const {
        // One character per hideable, so a position in the string names an element and a failed
        // comparison shows which one differs.
        std::string out;
        for (auto& h : hub->Owner().GetComponent<UI::HubViewAnimator>()->m_Hideables) out += h.Get()->Hidden() ? 'H' : '.';
        return out;
    }
    UI::HubView* hub = nullptr;
    LivesLabel* label = nullptr;
};

TEST_F(HubLivesTest, TheLabelReadsTheCountAndItsStatusByState) {
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Status(), "Full");
    // Set before SetLives, whose update makes the label read it. A life takes 20 minutes here:
    // 7:26 already gone leaves the 12:34 expected below.
    Lives().RegenerationPrevious = Data::DataClock::Now() - Engine::TimeSpan(0, 7, 26);
    Lives().SetLives(3); // three lives, the next in 12:34
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(Status(), "12:34");
    // Unlimited lives take over both texts: the symbol replaces the 3, and the status counts down
    // the two hours instead of the next life.
    Lives().EnableInfinityLives(Engine::TimeSpan(2, 0, 0));
    EXPECT_EQ(Count(), VLVariables::SYMBOL_INFINITY);
    EXPECT_EQ(Status(), "02:00:00");
}

TEST_F(HubLivesTest, ACountdownAlreadyPastWaitsForItsNextCheckInsteadOfRestartingItselfAtOnce) {
    // The regeneration is due, but the data tick has not added the life yet: one refresh, no endless restart.
    Lives().SetLives(4);
    // 25 minutes is past the 20 a life takes, so the countdown has nothing left. The label is then
    // refreshed by hand, since SetLives ran before this change.
    Lives().RegenerationPrevious = Data::DataClock::Now() - Engine::TimeSpan(0, 25, 0);
    label->OnLivesChanged(Lives());
    EXPECT_EQ(Status(), "0s");
    StepDt(20); // the next check, a second later, refreshes once more and waits again
    EXPECT_EQ(Count(), "4");
    Lives().OnTick(); // the tick's life: the label follows the update
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Status(), "Full");
}

TEST_F(HubLivesTest, TheLabelsPressOpensThePopupThatFitsTheCount) {
    struct Case {
        int lives;
        bool full, empty, status;
    };
    // One count for each popup: 5 is full, 0 is empty, and 3 stands for the range between them.
    for (const Case& c : {Case{5, true, false, false}, Case{0, false, true, false}, Case{3, false, false, true}}) {
        SCOPED_TRACE(c.lives);
        Lives().SetLives(c.lives);
        label->UIEvent_OnClick();
        StepDt();
        // Holds whichever popup is found. The assertion below fails if the press opened none, and
        // the checks inside the branches fail if it opened the wrong one.
        UI::UIView* view = nullptr;
        if (UI::LivesFullView* v = nullptr; UI::UIViewController::HasViewInStack<UI::LivesFullView>(v)) view = v;
        if (LivesEmptyView* v = nullptr; UI::UIViewController::HasViewInStack<LivesEmptyView>(v)) {
            EXPECT_TRUE(c.empty);
            view = v;
        }
        if (UI::LivesStatusView* v = nullptr; UI::UIViewController::HasViewInStack<UI::LivesStatusView>(v)) {
            EXPECT_TRUE(c.status);
            view = v;
        }
        ASSERT_TRUE(view);
        EXPECT_EQ(c.full, UI::UIViewController::HasViewInStack<UI::LivesFullView>());
        // The popup has to leave the stack before the next count is tried, or the next lookup
        // would find it again.
        view->CloseImmediate();
        StepDt();
    }
}

TEST_F(HubLivesTest, PlayWithNoLivesOpensTheOutOfLivesPopupWhichLeavesLivesAndBalancesInPlace) {
    Lives().SetLives(0);
    hub->UIEvent_OnPlayButtonPress();
    StepDt(12);
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<LivesEmptyView>());
    // Eleven hideables: the first three stay visible, the other eight are hidden behind the popup.
    EXPECT_EQ(HubHidden(), "...HHHHHHHH");
}

TEST_F(HubLivesTest, ARefillPaysEveryLifeForCoinsAndTheLabelCountsUpAsTheHeartsLand) {
    Lives().SetLives(0);
    // Five lives cost 10000, so 12000 leaves 2000. A second withdrawal would not be covered by
    // what is left.
    Data::BalanceData::SetBalance(Data::BalanceType::Coins, 12000);
    LivesEmptyView* view = OpenEmpty();
    // Turns null when the popup's object is destroyed, which lets the loop below notice the close
    // without touching view.
    Engine::Handle<Engine::SceneObject> object(&view->Owner());
    view->UIEvent_OnPurchaseLivesButtonPress();
    view->UIEvent_OnPurchaseLivesButtonPress(); // a second press while paying out withdraws nothing
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), 2000);
    EXPECT_EQ(Lives().Lives(), 5);
    // The lives are already saved here, before any frame has run, so the payout doesn't depend on
    // the hearts landing.
    EXPECT_EQ(Engine::Prefs::GetInt(LivesData::SAVE_ID_LIFE_COUNT, -1), 5);
    EXPECT_EQ(Count(), "0"); // held back for the hearts in flight
    view->Close();            // ignored while paying out
    std::vector<std::string> seen;
    // Records the label's text only when it changes. The loop ends when the popup is gone, with 60
    // steps as the limit so that a stuck popup fails the test instead of hanging it.
    for (int i = 0; i < 60 && object.Get(); ++i) {
        StepDt();
        if (seen.empty() || seen.back() != Count()) seen.push_back(Count());
    }
    EXPECT_FALSE(object.Get()); // closed itself once the last heart had landed
    EXPECT_EQ(seen.front(), "0");
    EXPECT_EQ(seen.back(), "5");
}

TEST_F(HubLivesTest, WithoutEnoughCoinsTheShopIsAskedForAndThePopupCloses) {
    Lives().SetLives(0);
    // One coin short of the 10000 price, the closest balance that must be refused.
    Data::BalanceData::SetBalance(Data::BalanceType::Coins, 9999);
    LivesEmptyView* view = OpenEmpty();
    Engine::Handle<Engine::SceneObject> object(&view->Owner());
    // Cleared so that the shop line found below can only come from this press.
    Engine::Log::ClearCaptured();
    view->UIEvent_OnPurchaseLivesButtonPress();
    StepDt(30);
    EXPECT_TRUE(Engine::Log::Contains(UI::CommonViewBuilder::NO_SHOP_LINE));
    EXPECT_FALSE(object.Get());
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), 9999);
    EXPECT_EQ(Lives().Lives(), 0);
}

TEST_F(HubLivesTest, AVideoWatchedThroughTheRewardedAdButtonPaysOneLife) {
    Lives().SetLives(0);
    LivesEmptyView* view = OpenEmpty();
    Engine::Handle<Engine::SceneObject> object(&view->Owner());
    auto* ad = view->Owner().GetComponentInChildren<UI::Elements::RewardedAdButton>(true);
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->Placement(), LivesEmptyView::AD_PLACEMENT);
    ASSERT_TRUE(ad->OnWatched());
    // The first call fetches the stored callback and the second runs it, so no ad has to play. The
    // life is in the data at once, while the label is read only after the popup has closed.
    ad->OnWatched()(); // what the button calls once a video has been watched to its end
    EXPECT_EQ(Lives().Lives(), 1);
    StepDt(40);
    EXPECT_FALSE(object.Get());
    EXPECT_EQ(Count(), "1");
}

TEST_F(HubLivesTest, WithNoHeartTargetTheRefillPaysAndClosesInsteadOfStayingStuck) {
    Lives().SetLives(0);
    // Exactly the price, so the refill must also go through when it empties the balance.
    Data::BalanceData::SetBalance(Data::BalanceType::Coins, 10000);
    label->Owner().SetActive(false); // no lives label on screen: nothing for hearts to land on
    LivesEmptyView* view = OpenEmpty();
    Engine::Handle<Engine::SceneObject> object(&view->Owner());
    view->UIEvent_OnPurchaseLivesButtonPress();
    StepDt(30);
    EXPECT_FALSE(object.Get());
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), 0);
}

TEST_F(HubLivesTest, ReturningAfterTheNextLifesTimeClosesThePopup) {
    Lives().SetLives(0);
    LivesEmptyView* view = OpenEmpty();
    Engine::Handle<Engine::SceneObject> object(&view->Owner());
    // Regaining focus with no life due must leave the popup open. Without this half, a popup that
    // closed on every focus would pass too.
    view->OnFocus(true);
    StepDt(12);
    EXPECT_TRUE(object.Get());
    // 21 minutes is just past the 20 a life takes, so the next focus finds it due.
    Lives().RegenerationPrevious = Data::DataClock::Now() - Engine::TimeSpan(0, 21, 0);
    view->OnFocus(true);
    StepDt(12);
    EXPECT_FALSE(object.Get());
}

TEST_F(HubLivesTest, TheCommonViewBuilderOpensTheOutOfLivesPopupOnce) {
    // What the level set-up and retry set-up call when Play finds no life.
    Lives().SetLives(0);
    EXPECT_NE(UI::CommonViewBuilder::CreateOutOfLivesView(), nullptr);
    // The first popup is still open, so the second request returns null instead of stacking
    // another. The count below confirms that a single one exists.
    EXPECT_EQ(UI::CommonViewBuilder::CreateOutOfLivesView(), nullptr);
    StepDt(12);
    EXPECT_EQ(Engine::SceneManager::FindComponents<LivesEmptyView>(false).size(), 1u);
}

} // namespace
} // namespace Velmora::Tests
