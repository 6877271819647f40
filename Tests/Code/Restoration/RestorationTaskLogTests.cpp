#include <gtest/gtest.h>

#include "Code/App/RestorationSetup.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Data/BalanceData.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Restoration/Views/HubViewRestorationTaskLogButton.h"
#include "Code/Restoration/Views/RestorationAreaProgressRenderer.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListView.h"
#include "Code/Restoration/Views/RestorationAreaCompletePayoutView.h"
#include "Code/Restoration/Views/RestorationAreaCompletePayoutViewAnimator.h"
#include "Code/Restoration/Views/RestorationAreaCompleteView.h"
#include "Code/Restoration/Views/RestorationAreaCompleteViewAnimator.h"
#include "Code/Restoration/Views/RestorationAreaUnlockView.h"
#include "Code/Restoration/Views/RestorationAreaUnlockedView.h"
#include "Code/Restoration/Views/RestorationAreaUnlockedViewAnimator.h"
#include "Code/Restoration/Views/RestorationOutOfContentView.h"
#include "Code/Restoration/Views/RestorationExplanationView.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Code/Restoration/Views/RestorationTaskLogViewTaskEntry.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Engine/Platform/Paths.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Tests/Code/Restoration/RestorationFixture.h"
#include "Tests/Support/RestorationOnHubFixture.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Code/UI/ViewTapping.h"
#include "Engine/Backend/Input.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Engine/UI/RectTransform.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/Views/HubView_Components/HubViewRewardsPayoutAnimator.h"
#include "Code/Data/Rewards/RewardableItem.h"
#include "Code/Data/Rewards/UndoConsumableReward.h"
#include "Code/Data/Rewards/WildCardConsumableReward.h"

#include <algorithm>

#include <cstdlib>
#include <string>

// The task log on a real hub with the game's templates, over the small fixture areas.
namespace Velmora::Tests {
namespace {

// The area-complete screen takes taps once its animator's entry (its fade, then a hold) has completed and
// its clip has reported that a tap may continue.
bool TakesTaps(UI::RestorationAreaCompleteView& view) {
    auto* animator = view.Owner().GetComponent<UI::RestorationAreaCompleteViewAnimator>();
    return view.ContinueReady() && animator && animator->EntryAnimationComplete();
}

using Data::BalanceData;
using Data::BalanceType;
using Restoration::RestorationProgression;

class RestorationTaskLogTest : public RestorationOnHubFixture {
protected:
    static constexpr float FINE = 0.01f;

    // A tap anywhere on the screen (the payout popup reads the raw pointer).
    static void TapScreen() {
        Engine::Input::QueuePointer(Engine::PointerPhase::Began, {540, 960});
        StepDt();
        Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {540, 960});
        StepDt();
    }

    UI::HubViewRestorationTaskLogButton* HubButton(UI::HubView* hub) {
        return hub->Owner().GetComponentInChildren<UI::HubViewRestorationTaskLogButton>(true);
    }
    UI::RestorationTaskLogView* OpenLog(UI::HubView* hub) {
        StepDt(30);
        TapOn(HubButton(hub)->Owner());
        StepDt(10);
        UI::RestorationTaskLogView* log = nullptr;
        UI::UIViewController::HasViewInStack<UI::RestorationTaskLogView>(log);
        return log;
    }
    static std::vector<UI::RestorationTaskLogViewTaskEntry*> Rows(UI::RestorationTaskLogView* log) {
        std::vector<UI::RestorationTaskLogViewTaskEntry*> rows;
        for (auto* row : log->Owner().GetComponentsInChildren<UI::RestorationTaskLogViewTaskEntry>(false)) rows.push_back(row);
        return rows;
    }
    static bool Complete(const std::string& id) {
        for (auto& t : *RestorationProgression::Completed())
            if (t->m_UniqueIdentifier == id) return true;
        return false;
    }

};

TEST_F(RestorationTaskLogTest, ThreeTokensCountDownAndThePlaybackStartsAfterTheLastHasLanded) {
    BalanceData::SetBalance(BalanceType::RestorationToken, 5);
    UI::HubView* hub = OpenHub();
    UI::RestorationTaskLogView* log = OpenLog(hub);
    ASSERT_TRUE(log);
    auto rows = Rows(log);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->m_CostLabel->Text(), "3");
    EXPECT_EQ(log->ProgressRenderer()->m_ProgressLabel->Text(), "0/5");

    rows[0]->UIEvent_OnPressed();
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::RestorationToken), 2) << "withdrawn and saved at the press";
    EXPECT_TRUE(Engine::Prefs::HasKey(RestorationProgression::SAVE_ID_PENDING_TASK));
    EXPECT_FALSE(log->Interactable());
    // The first token leaves with the press; the label counts down one per token, 0.1 s apart.
    EXPECT_EQ(log->m_TokenBalanceLabel->RenderedBalance(), 4);
    Step(11, FINE);
    EXPECT_EQ(log->m_TokenBalanceLabel->RenderedBalance(), 3);
    Step(8, FINE);
    EXPECT_EQ(log->m_TokenBalanceLabel->RenderedBalance(), 3);
    ASSERT_TRUE(StepUntil([&] { return log->m_TokenBalanceLabel->RenderedBalance() == 2; }, 10, FINE));
    rows[0]->UIEvent_OnPressed(); // a second press during the purchase does nothing
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::RestorationToken), 2);
    // The third token has just left; the playback starts 1.1 s later (its spacing, then the completion delay).
    Step(105, FINE);
    EXPECT_FALSE(Complete("A"));
    Step(10, FINE);
    EXPECT_TRUE(Complete("A"));
    EXPECT_FALSE(Engine::Prefs::HasKey(RestorationProgression::SAVE_ID_PENDING_TASK));

    ASSERT_TRUE(StepUntil([&] { return log->m_TaskUpdateCompleted; }, 600, DT));
    EXPECT_TRUE(log->Interactable());
    std::vector<std::string> titles;
    for (auto* row : Rows(log)) titles.push_back(row->m_TitleLabel->Text());
    EXPECT_EQ(titles, (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(log->ProgressRenderer()->m_ProgressLabel->Text(), "1/5");
    EXPECT_FLOAT_EQ(log->ProgressRenderer()->m_ProgressFill->FillAmount(), 0.2f);
}

TEST_F(RestorationTaskLogTest, ATaskThatCostsMoreThanTheBalanceOpensTheExplanationAndChangesNothing) {
    BalanceData::SetBalance(BalanceType::RestorationToken, 2);
    UI::RestorationTaskLogView* log = OpenLog(OpenHub());
    ASSERT_TRUE(log);
    Rows(log)[0]->UIEvent_OnPressed();
    StepDt(4);
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<UI::RestorationExplanationView>());
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::RestorationToken), 2);
    EXPECT_EQ(RestorationProgression::TasksCompletedCount(), 0);
    EXPECT_FALSE(Engine::Prefs::HasKey(RestorationProgression::SAVE_ID_PENDING_TASK));
    EXPECT_EQ(Rows(log).size(), 1u);
}

TEST_F(RestorationTaskLogTest, TheHubBadgeCountsAffordableTasksAndShowsACompleteArea) {
    BalanceData::SetBalance(BalanceType::RestorationToken, 2);
    UI::HubView* hub = OpenHub();
    StepDt(2);
    auto* button = HubButton(hub);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->m_BadgeParent->ActiveSelf());
    EXPECT_FALSE(button->Available());
    RestorationProgression::MarkTaskComplete(Data::DataSource::OfType<RestorationProgression>().Tasks().FetchByIdentifier("A"));
    EXPECT_TRUE(button->m_BadgeParent->ActiveSelf()) << "A1 and A2 cost 2";
    EXPECT_EQ(button->m_BadgeLabel->Text(), "2");
    EXPECT_EQ(button->m_ProgressLabel->Text(), "1/5");
    BalanceData::WithdrawRestorationTokens("test", 1);
    EXPECT_FALSE(button->m_BadgeParent->ActiveSelf());
    for (auto* id : {"A1", "A1a", "A2", "B"})
        RestorationProgression::MarkTaskComplete(RestorationProgression::Tasks().FetchByIdentifier(id));
    EXPECT_TRUE(button->m_BadgeParent->ActiveSelf());
    EXPECT_EQ(button->m_BadgeLabel->Text(), "!");
    // The next area is offered from the button and taken on as its offer closes.
    button->UIEvent_OnPressed();
    StepDt(10);
    UI::RestorationAreaUnlockView* unlock = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::RestorationAreaUnlockView>(unlock) && unlock);
    EXPECT_EQ(RestorationProgression::CurrentArea()->m_Identifier, "area.one");
    unlock->UIEvent_OnUnlockButtonPress();
    EXPECT_EQ(RestorationProgression::CurrentArea()->m_Identifier, "area.two");
    EXPECT_EQ(button->m_ProgressLabel->Text(), "0/1");
}

template <class V>
V* OpenView() {
    V* view = nullptr;
    UI::UIViewController::HasViewInStack<V>(view);
    return view;
}

// Buying an area's last task pays its rewards at once, then runs the payout popup (two taps), the flight
// into the hub, the area-complete screen (hide, the replay of the whole area, restore, close); the hub's
// button then offers the next area, and any way of closing that offer moves the game on.
// The gift's reward preview hangs over the task rows and is drawn above them: at a point inside the
// preview's panel, clear of its text, the picture shows the panel's own colour. With VELMORA_RESTORATION_SHOTS
// set to a folder, the picture is written there for a look.
TEST_F(RestorationTaskLogTest, TheRewardPreviewIsDrawnAboveTheTaskRows) {
    UI::HubView* hub = OpenHub();
    UI::RestorationTaskLogView* log = OpenLog(hub);
    ASSERT_TRUE(log);
    ASSERT_FALSE(Rows(log).empty());
    StepDt(30);
    auto* gift = FindByName(log->Owner(), "Reward");
    ASSERT_TRUE(gift);
    TapOn(*gift);
    StepDt(5);
    auto* preview = FindByName(log->Owner(), "Preview");
    ASSERT_TRUE(preview && preview->ActiveInHierarchy());
    auto* rect = preview->GetComponent<Engine::UI::RectTransform>();
    const auto r = rect->GetRect();
    // Near the panel's lower left corner, inside its rounding.
    const Engine::Vector2 probe = rect->LocalToScreen({r.x + r.width * 0.12f, r.y + r.height * 0.22f});

    Engine::UI::OffscreenTarget target(Engine::Screen::Width(), Engine::Screen::Height());
    ASSERT_TRUE(target.Valid());
    target.Context().Clear(Engine::Color::Black());
    Engine::FrameLoop::Draw(target.Context());
    if (const char* folder = std::getenv("VELMORA_RESTORATION_SHOTS")) target.SavePng(std::string(folder) + "/task_log_preview.png");
    // Pixel rows count from the top.
    const Engine::Color seen = target.ReadPixel(static_cast<int>(probe.x), Engine::Screen::Height() - 1 - static_cast<int>(probe.y));
    const Engine::Color panel = Graphics::Palette::PANEL_DARK;
    EXPECT_NEAR(seen.r, panel.r, 0.08f);
    EXPECT_NEAR(seen.g, panel.g, 0.08f);
    EXPECT_NEAR(seen.b, panel.b, 0.08f);
}

// An area's undo and wild-card rewards fly to the hub's play button, where the level that uses them starts.
TEST_F(RestorationTaskLogTest, UndoAndWildCardRewardsFindTheirTargetsOnTheHub) {
    OpenHub();
    StepDt(30);
    Engine::Log::ClearCaptured();
    using namespace Data::Rewards;
    auto* flight = UI::HubViewRewardsPayoutAnimator::Create({RewardableItem::Create<UndoConsumableReward>(2),
                                                            RewardableItem::Create<WildCardConsumableReward>(1)});
    flight->Begin();
    StepDt(3);
    EXPECT_FALSE(Engine::Log::Contains("can't locate particle target"));
    std::vector<Data::UIParticleType> types;
    for (auto* stack : Engine::SceneManager::FindComponents<UI::Animation::UIParticleStack>()) types.push_back(stack->Type());
    EXPECT_NE(std::find(types.begin(), types.end(), Data::UIParticleType::Undo), types.end());
    StepDt(60);
    for (auto* stack : Engine::SceneManager::FindComponents<UI::Animation::UIParticleStack>()) types.push_back(stack->Type());
    EXPECT_NE(std::find(types.begin(), types.end(), Data::UIParticleType::WildCard), types.end());
}

// The area-unlocked view names the area and shows its list icon while its title and icon lay themselves
// out; the out-of-content view says everything is restored. Each closes with its button.
TEST_F(RestorationTaskLogTest, TheUnlockedAndOutOfContentViewsShowTheirAreaAndCloseWithTheirButton) {
    OpenHub();
    StepDt(30);
    auto area = Restoration::RestorationAreaProvider::MainRestorationCollection().Areas()[0];
    area->m_AreaCollectionButtonIcon = "garden.fountain";
    auto* unlocked = UI::RestorationAreaUnlockedView::Create(area);
    ASSERT_TRUE(unlocked);
    Engine::Handle<UI::RestorationAreaUnlockedView> open(unlocked);
    EXPECT_EQ(unlocked->m_LabelName->Text(), "One");
    EXPECT_NE(unlocked->m_ImageChapterIcon->Sprite(), nullptr);
    EXPECT_NE(unlocked->Owner().GetComponent<UI::RestorationAreaUnlockedViewAnimator>(), nullptr);
    auto* icon = FindByName(unlocked->Owner(), "ChapterIcon");
    ASSERT_TRUE(icon);
    StepDt(2);
    EXPECT_LT(icon->GetTransform().LocalScale().x, 0.5f) << "the icon lays out after the title";
    StepDt(60);
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 1.0f, 0.01f);
    TapOn(*FindByName(unlocked->Owner(), "Continue"));
    ASSERT_TRUE(StepUntil([&] { return !open.Get(); }, 120, DT));

    auto* out = UI::RestorationOutOfContentView::Create();
    ASSERT_TRUE(out);
    Engine::Handle<UI::RestorationOutOfContentView> shown(out);
    StepDt(30);
    TapOn(*FindByName(out->Owner(), "Ok"));
    ASSERT_TRUE(StepUntil([&] { return !shown.Get(); }, 120, DT));
}

TEST_F(RestorationTaskLogTest, TheLastTaskOfAnAreaRunsTheWholeCompletionSequence) {
    for (auto* id : {"A", "A1", "A1a", "A2"}) RestorationProgression::MarkTaskComplete(RestorationProgression::Tasks().FetchByIdentifier(id));
    BalanceData::SetBalance(BalanceType::RestorationToken, 4);
    BalanceData::SetBalance(BalanceType::Coins, 0);
    UI::HubView* hub = OpenHub();
    UI::RestorationTaskLogView* log = OpenLog(hub);
    ASSERT_TRUE(log);
    Engine::Handle<UI::RestorationTaskLogView> openLog(log);
    Rows(log)[0]->UIEvent_OnPressed();
    ASSERT_TRUE(StepUntil([] { return RestorationProgression::CurrentAreaComplete(); }, 1200, DT));
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), 10) << "paid when the last task completes";

    ASSERT_TRUE(StepUntil([] { return OpenView<UI::RestorationAreaCompletePayoutView>() != nullptr; }, 1200, DT));
    auto* popup = OpenView<UI::RestorationAreaCompletePayoutView>();
    Engine::Handle<UI::RestorationAreaCompletePayoutView> openPopup(popup);
    EXPECT_TRUE(openLog.Get()) << "the task log stays under the popup";
    // The icon flies on its path, driven by the popup's "Reward Layout", and lands on its slot.
    auto* animator = popup->Owner().GetComponent<UI::RestorationAreaCompletePayoutViewAnimator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(StepUntil([&] {
        const float x = popup->m_RewardIcon->Owner().GetTransform().Position().x;
        return x != popup->m_RewardIconSlot->Position().x;
    }, 2, DT)) << "the icon starts away from its slot";
    ASSERT_TRUE(StepUntil([&] { return popup->LayoutComplete(); }, 120, DT));
    EXPECT_NEAR(popup->m_RewardIcon->Owner().GetTransform().Position().x, animator->m_RewardIconPath->AnchorC().x, 1.0f);
    EXPECT_NEAR(popup->m_RewardIcon->Owner().GetTransform().Position().y, animator->m_RewardIconPath->AnchorC().y, 1.0f);
    StepDt(30);
    EXPECT_TRUE(popup->Entries().empty());
    TapScreen();
    ASSERT_TRUE(StepUntil([&] { return popup->ContentsShown(); }, 60, DT));
    ASSERT_EQ(popup->Entries().size(), 1u);
    EXPECT_EQ(popup->Entries()[0]->m_PayoutAmountText->Text(), "10");
    EXPECT_FALSE(popup->m_RewardIcon->Owner().ActiveSelf()) << "the opened gift made way for its rows";
    StepDt(15);
    EXPECT_NEAR(popup->Entries()[0]->Owner().GetTransform().LocalScale().x, 1.0f, 0.01f) << "the row popped in by its Layout";
    StepDt(30);
    EXPECT_TRUE(openPopup.Get()) << "the popup waits for its second tap";
    const Engine::Vector3 gift = popup->m_RewardIconSlot->Position();
    TapScreen();
    // The rewards fly to the hub from the gift they came out of.
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::FindComponent<UI::Animation::UIParticleStack>() != nullptr; }, 120, DT));
    const Engine::Vector3 origin = Engine::SceneManager::FindComponent<UI::Animation::UIParticleStack>()->PositionOrigin();
    EXPECT_NEAR(origin.x, gift.x, 2.0f);
    EXPECT_NEAR(origin.y, gift.y, 2.0f);
    ASSERT_TRUE(StepUntil([&] { return !openPopup.Get() && !openLog.Get(); }, 120, DT)) << "popup and task log closed";

    ASSERT_TRUE(StepUntil([] { return OpenView<UI::RestorationAreaCompleteView>() != nullptr; }, 1200, DT)) << "after the flight";
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), 10) << "the screens only show what was paid";
    auto* complete = OpenView<UI::RestorationAreaCompleteView>();
    Engine::Handle<UI::RestorationAreaCompleteView> openComplete(complete);
    auto* shade = FindByName(complete->Owner(), "Shade");
    ASSERT_TRUE(shade);
    TapOn(*shade);
    StepDt(40);
    EXPECT_FALSE(complete->Hidden()) << "a tap before it is ready does nothing";
    ASSERT_TRUE(StepUntil([&] { return TakesTaps(*complete); }, 240, DT));
    TapOn(*shade);
    ASSERT_TRUE(StepUntil([&] { return complete->Hidden(); }, 60, DT));
    // The replay of five tasks lasts 5 x 0.5 + 0.65 s; the view comes back only then.
    Step(300, FINE);
    EXPECT_FALSE(complete->DismissalReady());
    ASSERT_TRUE(StepUntil([&] { return complete->DismissalReady(); }, 40, FINE));
    TapOn(*shade);
    ASSERT_TRUE(StepUntil([&] { return !openComplete.Get(); }, 120, DT));
    StepDt(10);
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::RestorationComingSoonView>()) << "not the last area";
    EXPECT_EQ(RestorationProgression::CurrentArea()->m_Identifier, "area.one") << "the area stays until it is unlocked";

    TapOn(HubButton(hub)->Owner());
    StepDt(10);
    auto* unlock = OpenView<UI::RestorationAreaUnlockView>();
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->m_TitleLabel->Text(), "Two");
    auto* close = FindByName(unlock->Owner(), "Close");
    ASSERT_TRUE(close);
    TapOn(*close);
    StepDt(30);
    EXPECT_EQ(RestorationProgression::CurrentArea()->m_Identifier, "area.two") << "the close control unlocks too";
    EXPECT_EQ(HubButton(hub)->m_ProgressLabel->Text(), "0/1");
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::RestorationAreaUnlockView>());
}

// The last area has no rewards: the popup ends at its first tap with no rows (it no longer fails with the
// task log still open), and the coming-soon popup follows the area-complete screen.
TEST_F(RestorationTaskLogTest, AnAreaWithoutRewardsStillCompletesAndTheLastOneSaysComingSoon) {
    for (auto* id : {"A", "A1", "A1a", "A2", "B"}) RestorationProgression::MarkTaskComplete(RestorationProgression::Tasks().FetchByIdentifier(id));
    RestorationProgression::CompleteCurrentArea();
    ASSERT_EQ(RestorationProgression::CurrentArea()->m_Identifier, "area.two");
    BalanceData::SetBalance(BalanceType::RestorationToken, 5);
    UI::HubView* hub = OpenHub();
    UI::RestorationTaskLogView* log = OpenLog(hub);
    ASSERT_TRUE(log);
    Engine::Handle<UI::RestorationTaskLogView> openLog(log);
    Rows(log)[0]->UIEvent_OnPressed();
    ASSERT_TRUE(StepUntil([] { return OpenView<UI::RestorationAreaCompletePayoutView>() != nullptr; }, 1200, DT));
    auto* popup = OpenView<UI::RestorationAreaCompletePayoutView>();
    Engine::Handle<UI::RestorationAreaCompletePayoutView> openPopup(popup);
    ASSERT_TRUE(StepUntil([&] { return popup->LayoutComplete(); }, 120, DT));
    TapScreen();
    ASSERT_TRUE(StepUntil([&] { return !openPopup.Get() && !openLog.Get(); }, 120, DT));

    ASSERT_TRUE(StepUntil([] { return OpenView<UI::RestorationAreaCompleteView>() != nullptr; }, 1200, DT));
    auto* complete = OpenView<UI::RestorationAreaCompleteView>();
    auto* shade = FindByName(complete->Owner(), "Shade");
    ASSERT_TRUE(StepUntil([&] { return TakesTaps(*complete); }, 240, DT));
    TapOn(*shade);
    ASSERT_TRUE(StepUntil([&] { return complete->DismissalReady(); }, 600, DT));
    TapOn(*shade);
    ASSERT_TRUE(StepUntil([] { return OpenView<UI::RestorationComingSoonView>() != nullptr; }, 120, DT));
    StepDt(40);
    TapOn(*FindByName(OpenView<UI::RestorationComingSoonView>()->Owner(), "Close"));
    ASSERT_TRUE(StepUntil([] { return !UI::UIViewController::HasViewInStack<UI::RestorationComingSoonView>(); }, 120, DT));
    // With no area after this one, the hub's button opens the area list.
    TapOn(HubButton(hub)->Owner());
    StepDt(10);
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<UI::RestorationAreaCollectionListView>());
}

// The hub holds the current area's scene with the completed tasks' final states, rebuilt for each hub.
TEST_F(RestorationTaskLogTest, EveryHubShowsTheSceneInItsRestoredState) {
    RestorationProgression::MarkTaskComplete(RestorationProgression::Tasks().FetchByIdentifier("A"));
    UI::HubView* hub = OpenHub();
    Engine::SceneObject* scene = UI::HubView::RestorationSceneObject();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(Find(*scene, "Bench")->ActiveSelf()) << "concealed by A";
    EXPECT_FALSE(Find(*scene, "Lamp")->ActiveSelf()) << "revealed only by A1";
    EXPECT_FALSE(Find(*scene, "Fountain")->ActiveSelf()) << "hidden until B, whose state before playback comes last";
    EXPECT_FALSE(Find(hub->Owner(), "CardFan")->ActiveInHierarchy()) << "the scene takes the table's place";
    Engine::Handle<Engine::SceneObject> held(scene);
    hub->CloseImmediate();
    StepDt(2);
    EXPECT_FALSE(held.Get()) << "destroyed with its hub";
}

} // namespace
} // namespace Velmora::Tests
