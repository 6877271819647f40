/*
 * Drives the hub's star meter from stored stars to opened chest. A test puts a count into
 * StarsData, opens a hub over it, steps frames, then compares the meter's label and animator flag
 * with the stored and saved counts. Those are checked apart because a win is saved before its
 * stars fly to the meter. Pressing the meter below capacity brings up a popup with the count; at
 * capacity it claims the chest and leads through the open, reward and summary views.
 */
#include <gtest/gtest.h>

#include "Code/Data/BalanceData.h"
#include "Code/Data/StarsData.h"
#include "Code/UI/Views/Chest/ChestOpenView.h"
#include "Code/UI/Views/Chest/ChestRewardView.h"
#include "Code/UI/Views/Chest/ChestSummaryView.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewStarDepositRoutine.h"
#include "Code/UI/Views/HubView_Components/StarChestProgressRenderer.h"
#include "Code/UI/Views/StarChest/StarChestProgressView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/PointerEventData.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using Data::StarsData;
using UI::ChestOpenView;
using UI::ChestRewardView;
using UI::ChestSummaryView;
using UI::StarChestProgressRenderer;

class HubStarChestTest : public HubFixture {
protected:
    static StarsData& Stars() { return Data::DataSource::OfType<StarsData>(); }
    static StarChestProgressRenderer* Meter(UI::HubView* hub) { return hub->Owner().GetComponentInChildren<StarChestProgressRenderer>(); }
    static std::string Shown(UI::HubView* hub) { return Meter(hub)->m_ProgressLabel.Get()->Text(); }
    // Reads the flag from the chest's animator itself, so a test sees what drives the animation
    // rather than a value the renderer might keep beside it.
    static bool Claimable(UI::HubView* hub) { return Meter(hub)->m_ChestAnimator.Get()->GetBool("Claimable"); }
    // After a win with `won` stars on top of `held`: the win saved them before the hub opened.
    static UI::HubView* WinHub(int held, int won) {
        // The order matters: SetStars writes the starting count and the deposit adds to it, so
        // WinHub(18, 3) leaves 21 stored. The results repeat only the won stars, which lets the
        // hub start its display at 18.
        Stars().SetStars(held);
        Stars().DepositWonStars(won);
        auto results = std::make_shared<Game::GameResults>();
        results->Stars = won;
        return OpenHub(results);
    }
};

// The count is not written again once the chest is full: the label keeps the last count below 20 while
// the chest looks claimable (it used to turn to "20 / 20", and on to more).
TEST_F(HubStarChestTest, StarsLandOneByOneAndTheMeterTurnsClaimableAtAShownTwenty) {
    UI::HubView* hub = WinHub(18, 3);
    StepDt();
    // The store already holds 21 here; the label still shows the count from before the win.
    EXPECT_EQ(Shown(hub), "18 / 20");
    EXPECT_FALSE(Claimable(hub));
    std::vector<std::string> shown{Shown(hub)};
    bool claimableBeforeTwenty = false;
    // The frame limit keeps a deposit that never settles from hanging the test.
    for (int i = 0; i < 200 && !hub->Settled(); ++i) {
        StepDt();
        // Only changes are recorded, so a label that stands for many frames gives one entry.
        if (shown.back() != Shown(hub)) shown.push_back(Shown(hub));
        // Checked in every frame, because the state after the loop could not tell whether the
        // chest had turned claimable too early.
        if (Claimable(hub) && UI::StarChestProgressRenderer::ShownStars() < StarsData::STAR_CHEST_CAPACITY) claimableBeforeTwenty = true;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"18 / 20", "19 / 20"}));
    EXPECT_TRUE(Claimable(hub));
    EXPECT_FALSE(claimableBeforeTwenty);
    // The star beyond the capacity is kept: 18 + 3 stays 21 and is not cut to 20.
    EXPECT_EQ(Stars().Stars(), 21);
    EXPECT_EQ(Engine::Prefs::GetInt(StarsData::SAVE_ID_STARS, 0), 21);
}

// A meter that has shown no count below 20 has none to keep: it reads the chest full rather than its
// template's empty count.
TEST_F(HubStarChestTest, AHubOpeningWithMoreThanAFullChestReadsItFull) {
    Stars().SetStars(23);
    UI::HubView* hub = OpenHub();
    StepDt(3);
    EXPECT_EQ(Shown(hub), "20 / 20");
    EXPECT_TRUE(Claimable(hub));
}

TEST_F(HubStarChestTest, AStopMidFlightKeepsTheStarsTheWinSaved) {
    UI::HubView* hub = WinHub(4, 3);
    StepDt(40); // flights under way
    // Without a star in the air the unload below would interrupt nothing and the test would prove
    // nothing.
    ASSERT_GT(UI::HubViewStarDepositRoutine::StarsInFlight(), 0);
    UI::UIViewController::UnloadViewImmediate<UI::HubView>(hub);
    StepDt(2);
    // The count of flying stars is static and outlives the hub, so stopping the flights has to
    // bring it back to zero.
    EXPECT_EQ(UI::HubViewStarDepositRoutine::StarsInFlight(), 0);
    EXPECT_EQ(Engine::Prefs::GetInt(StarsData::SAVE_ID_STARS, 0), 7);
    // This hub gets no results, so it has nothing to fly in and shows the saved 4 + 3 at once.
    UI::HubView* next = OpenHub();
    StepDt(2);
    EXPECT_EQ(Shown(next), "7 / 20");
}

TEST_F(HubStarChestTest, PressedEarlyTheMeterOpensTheCountPopupWhichATapCloses) {
    Stars().SetStars(5);
    UI::HubView* hub = OpenHub();
    StepDt(12);
    Meter(hub)->UIEvent_OnPressed();
    StepDt(12);
    UI::StarChestProgressView* popup = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::StarChestProgressView>(popup));
    EXPECT_EQ(popup->m_LabelProgress.Get()->Text(), "5 / 20");
    EXPECT_FALSE(Engine::Log::Contains("can't override"));
    // Taken before the tap, since the popup pointer must not be used once the popup has closed;
    // the handle reads null when the object is gone.
    Engine::Handle<Engine::SceneObject> object(&popup->Owner());
    TapOn(popup->Owner());
    StepDt(30);
    EXPECT_FALSE(object.Get());
    // An early press spends nothing.
    EXPECT_EQ(Stars().Stars(), 5);
}

TEST_F(HubStarChestTest, AClaimTakesTwentyPaysTheChestAndShowsEachRewardThenTheSummary) {
    Stars().SetStars(21);
    UI::HubView* hub = OpenHub();
    StepDt(12);
    // Read before the press, so that the payment is measured as a difference and does not depend
    // on the starting balance.
    const int coins = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    Meter(hub)->UIEvent_OnPressed();
    // No frame is stepped between the press and these checks: stars, save and coins must all
    // change within the press itself, before any chest view has played. 21 - 20 leaves 1.
    EXPECT_EQ(Stars().Stars(), 1);
    EXPECT_EQ(Engine::Prefs::GetInt(StarsData::SAVE_ID_STARS, 0), 1);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins + 500); // the packaged chest
    StepDt(12);
    EXPECT_EQ(Shown(hub), "1 / 20");
    EXPECT_FALSE(Claimable(hub));

    ChestOpenView* chest = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<ChestOpenView>(chest));
    // Copied while the chest is open; the chest closes itself later, and the count is still needed
    // for the rewards and the summary.
    const size_t items = chest->ViewModel().Contents.size();
    ASSERT_GE(items, 3u); // what was actually paid
    // The chest came in through the screen's own animator: grown in by "View Entry", now swaying.
    auto* entry = chest->Owner().GetComponent<UI::ChestOpenViewAnimator>();
    ASSERT_NE(entry, nullptr);
    StepDt(12);
    EXPECT_TRUE(entry->EntryAnimationComplete());
    EXPECT_TRUE(chest->Owner().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Default"));
    Engine::UI::PointerEventData e;
    chest->OnPointerDown(e);
    StepDt(10);
    EXPECT_EQ(chest->m_InstructionLabel.Get()->Text(), ChestOpenView::RELEASE_TEXT);
    chest->OnPointerUp(e);
    chest->OnPointerDown(e); // a press after the release does nothing
    std::vector<int> remaining;
    for (int i = 0; i < 400 && !UI::UIViewController::HasViewInStack<ChestSummaryView>(); ++i) {
        StepDt();
        // A reward that is already closing stays in the stack for a while; skipping it keeps it
        // from being recorded twice.
        if (ChestRewardView* reward = nullptr; UI::UIViewController::HasViewInStack<ChestRewardView>(reward) && !reward->Closing()) {
            remaining.push_back(reward->ViewModel().Remaining);
            StepDt(4);
            reward->Close();
        }
    }
    std::vector<int> expected;
    // Remaining counts the rewards still to come after the one shown, so three items give 2, 1, 0.
    for (int i = static_cast<int>(items) - 1; i >= 0; --i) expected.push_back(i);
    EXPECT_EQ(remaining, expected);
    ChestSummaryView* summary = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<ChestSummaryView>(summary));
    EXPECT_EQ(summary->Cards().size(), items);
    StepDt(20);
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<ChestOpenView>()); // the chest closed itself
    auto* first = summary->Cards().front().Get();
    EXPECT_EQ(first->Children()[1]->GetComponentInChildren<Engine::UI::Label>(true)->Text().empty(), false);
}

} // namespace
} // namespace Velmora::Tests
