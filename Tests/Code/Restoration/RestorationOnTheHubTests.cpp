// The restoration introduction, the area list's entry and the debug menu's revert on a real hub with the
// game's templates, over the fixture's areas.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Code/App/RestorationSetup.h"
#include "Code/Data/BalanceData.h"
#include "Code/DebugUtility/DebugUtilityView.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Engine/UI/Label.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Code/UI/Views/BonusIntroPopup.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/Restoration/Views/HubViewRestorationTaskLogButton.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListView.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListViewAnimator.h"
#include "Code/Restoration/Views/RestorationExplanationView.h"
#include "Code/Restoration/Views/RestorationIntroduction.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Code/Restoration/Views/RestorationTaskLogViewTaskEntry.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"
#include "Engine/Platform/Paths.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Tests/Code/Restoration/RestorationFixture.h"
#include "Tests/Code/UI/ViewTapping.h"
#include "Tests/Support/RestorationOnHubFixture.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Tests {
namespace {

using Restoration::RestorationProgression;
using UI::UIViewController;

class RestorationOnTheHubTest : public RestorationOnHubFixture {
protected:
    // The screen rectangle of a control: its world corners (screen space) bottom left and top right.
    static std::pair<Engine::Vector3, Engine::Vector3> ScreenRect(Engine::SceneObject& control) {
        auto* rt = control.GetComponent<Engine::UI::RectTransform>();
        rt->ApplyToTransform();
        auto corners = rt->GetWorldCorners();
        return {corners[0], corners[2]};
    }
    static Engine::Vector2 ScreenCentre(Engine::SceneObject& control) {
        auto [min, max] = ScreenRect(control);
        return {(min.x + max.x) / 2, (min.y + max.y) / 2};
    }
    static Engine::Vector2 PointerAt() {
        UI::TutorialPointerView* pointer = nullptr;
        if (!UIViewController::HasViewInStack<UI::TutorialPointerView>(pointer) || !pointer || !pointer->PointerTransform()) return {-1, -1};
        return ScreenCentre(pointer->PointerTransform()->Owner());
    }
    static void ExpectNear(Engine::Vector2 a, Engine::Vector2 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 6.0f) << what;
        EXPECT_NEAR(a.y, b.y, 6.0f) << what;
    }
    static UI::UILightboxView* Lightbox() {
        UI::UILightboxView* light = nullptr;
        for (auto* v : Engine::SceneManager::FindComponents<UI::UILightboxView>(false))
            if (!v->Closing()) light = v;
        return light;
    }

};

// The whole first lesson: the lit task-log button stays where the hub lays it out with the pointer on its
// face; in the open log only the first row takes a click (the close button executes nothing), its purchase
// releases the limit, and the lesson ends once the playback is over and the log closed.
TEST_F(RestorationOnTheHubTest, TheHappyPathPointsAtTheButtonThenLimitsClicksToTheFirstRow) {
    Data::BalanceData::SetBalance(Data::BalanceType::RestorationToken, 3);
    UI::HubView* hub = OpenHub();
    auto* intro = UI::HubView::ScheduleSettlementRoutine<UI::RestorationIntroduction>();
    auto done = intro->CompletionState();
    auto* taskButton = hub->Owner().GetComponentInChildren<UI::HubViewRestorationTaskLogButton>(true);
    ASSERT_TRUE(taskButton);
    Engine::SceneObject* face = taskButton->Owner().GetComponentInChildren<Engine::UI::Button>(true) ? &taskButton->Owner().GetComponentInChildren<Engine::UI::Button>(true)->Owner() : nullptr;
    ASSERT_TRUE(face);
    // The button fills its slot in the hub; the slot stays there while the button is lit.
    Engine::SceneObject* slot = taskButton->Owner().Parent();
    auto* buttonRect = taskButton->Owner().GetComponent<Engine::UI::RectTransform>();
    const Engine::Vector2 anchorMin = buttonRect->AnchorMin(), anchorMax = buttonRect->AnchorMax(), sizeDelta = buttonRect->SizeDelta();

    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, 120, DT));
    StepDt(2);
    UI::UILightboxView* light = Lightbox();
    // Held by handle: the row's lightbox, made once this one is gone, may take the same address.
    Engine::Handle<UI::UILightboxView> buttonLight(light);
    ASSERT_EQ(light->Elements().size(), 3u);
    EXPECT_EQ(taskButton->Owner().Parent(), &light->Owner());
    // Lifted, not moved: the same rectangle on screen as its slot, above the shade.
    const auto laidOut = ScreenRect(*slot);
    const auto lit = ScreenRect(taskButton->Owner());
    ExpectNear({lit.first.x, lit.first.y}, {laidOut.first.x, laidOut.first.y}, "lit button, lower left");
    ExpectNear({lit.second.x, lit.second.y}, {laidOut.second.x, laidOut.second.y}, "lit button, upper right");
    ExpectNear(PointerAt(), ScreenCentre(*face), "pointer on the task-log button");

    TapOn(*face);
    UI::RestorationTaskLogView* log = nullptr;
    ASSERT_TRUE(StepUntil([&] { return UIViewController::HasViewInStack<UI::RestorationTaskLogView>(log); }, 30, DT));
    ASSERT_TRUE(StepUntil([&] { return Lightbox() && Lightbox() != buttonLight.Get(); }, 120, DT)) << "over the first row";
    StepDt(2);
    // Handed back to its slot laid out as before (the slot itself has slid away under the open log).
    EXPECT_EQ(taskButton->Owner().Parent(), slot);
    EXPECT_EQ(buttonRect->AnchorMin(), anchorMin);
    EXPECT_EQ(buttonRect->AnchorMax(), anchorMax);
    EXPECT_EQ(buttonRect->SizeDelta(), sizeDelta);
    ASSERT_FALSE(log->TaskEntries().empty());
    UI::RestorationTaskLogViewTaskEntry* first = log->TaskEntries()[0];
    ExpectNear(PointerAt(), ScreenCentre(*first->InputRoot()), "pointer on the first row's button");
    EXPECT_TRUE(UI::Input::ExtendedInputModule::HasPointerClickLimit());

    // Anything but the first row executes nothing: the log's close button does not close it.
    Engine::SceneObject* close = FindByName(log->Owner(), "Close");
    ASSERT_TRUE(close);
    TapOn(*close);
    StepDt(4);
    EXPECT_FALSE(log->Closing());
    EXPECT_FALSE(log->PlaybackInvoked());
    EXPECT_TRUE(UI::Input::ExtendedInputModule::HasPointerClickLimit());

    // The first row's press buys the task and releases the limit, the pointer and the lightbox.
    TapOn(*first->InputRoot());
    EXPECT_FALSE(UI::Input::ExtendedInputModule::HasPointerClickLimit());
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken), 0);
    ASSERT_TRUE(StepUntil([] { return Lightbox() == nullptr; }, 120, DT)) << "closed once the playback starts";
    ASSERT_TRUE(StepUntil([] { return RestorationProgression::TasksCompletedCount() == 1; }, 300, DT));
    ASSERT_TRUE(StepUntil([&] { return !log->PlaybackInvoked(); }, 600, DT));
    StepDt(30);
    // Played, but the lesson ends only with the log.
    EXPECT_FALSE(*done);
    log->Close();
    ASSERT_TRUE(StepUntil([&] { return *done; }, 120, DT));
    EXPECT_FALSE(UIViewController::HasViewInStack<UI::TutorialPointerView>());
}

// Over the task log the area list waits unseen while the log's parts slide away, then plays its entry;
// opened over the hub alone it plays the entry at once.
TEST_F(RestorationOnTheHubTest, TheAreaListEntersAfterTheTaskLogHasSteppedAside) {
    using Animator = UI::RestorationAreaCollectionListViewAnimator;
    OpenHub();
    StepDt(10);
    for (const bool overLog : {true, false}) {
        UI::RestorationTaskLogView* log = overLog ? UI::RestorationTaskLogView::Create() : nullptr;
        if (log) StepDt(2);
        auto* list = UI::RestorationAreaCollectionListView::Create(Restoration::RestorationAreaProvider::MainRestorationCollection());
        ASSERT_TRUE(list);
        auto* animator = list->Owner().GetComponent<Animator>();
        ASSERT_TRUE(animator) << overLog;
        auto* group = list->Owner().GetComponent<Engine::UI::CanvasGroup>();
        // DT is 1/16 s: five frames are 0.3125 s, short of the wait.
        StepDt(5);
        if (overLog) {
            EXPECT_FLOAT_EQ(group->Alpha(), 0) << "unseen while the log steps aside";
            EXPECT_FALSE(animator->EntryAnimationComplete());
        } else {
            EXPECT_GT(group->Alpha(), 0);
        }
        ASSERT_TRUE(StepUntil([&] { return animator->EntryAnimationComplete(); }, 60, DT)) << overLog;
        EXPECT_FLOAT_EQ(group->Alpha(), 1);
        list->CloseImmediate();
        if (log) log->CloseImmediate();
        StepDt(4);
    }
}

// The debug menu's revert shows the hub's scene and the task-log button without the task at once: the scene
// is made afresh with the tasks still complete, and the old one goes.
TEST_F(RestorationOnTheHubTest, RevertingTheLastTaskShowsTheHubWithoutIt) {
    UI::HubView* hub = OpenHub();
    StepDt(10);
    auto* before = Restoration::Playback::RestorationScene::Current();
    ASSERT_TRUE(before);
    auto bench = [] { return FindByName(Restoration::Playback::RestorationScene::Current()->Owner(), "Bench"); };
    ASSERT_TRUE(bench());
    // A hides the bench.
    auto a = RestorationProgression::Tasks().FetchByIdentifier("A");
    RestorationProgression::MarkTaskComplete(a);
    a->ActionGraph()->Apply(*before);
    auto* taskButton = hub->Owner().GetComponentInChildren<UI::HubViewRestorationTaskLogButton>(true);
    taskButton->UpdateProgressAndBadge();
    ASSERT_FALSE(bench()->ActiveInHierarchy());
    const std::string oneDone = taskButton->m_ProgressLabel->Text();
    Engine::Handle<Restoration::Playback::RestorationScene> old(before);

    DebugUtility::DebugUtilityView::RevertLastCompletedTask();
    EXPECT_EQ(RestorationProgression::TasksCompletedCount(), 0);
    auto* after = Restoration::Playback::RestorationScene::Current();
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);
    EXPECT_TRUE(bench()->ActiveInHierarchy());
    EXPECT_NE(taskButton->m_ProgressLabel->Text(), oneDone);
    StepDt(2);
    EXPECT_FALSE(old);
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {
// Past the last main level on a folder whose onboarding never ran: the Bonus Levels notice comes first and
// slides the hub's elements away; once it closes they come back, and the introduction points at the
// task-log button where the hub lays it out, never at a button that is away (no tap could end that).
TEST_F(RestorationOnTheHubTest, AfterTheBonusNoticeTheIntroductionPointsAtTheButtonBackInPlace) {
    Data::BalanceData::SetBalance(Data::BalanceType::RestorationToken, 3);
    SetLevelNumber(MAIN_LEVELS + 1);
    UI::HubView* hub = OpenHub();
    UI::HubView::ScheduleSettlementRoutine<UI::RestorationIntroduction>();
    StepDt();
    UI::BonusIntroPopup* popup = nullptr;
    ASSERT_TRUE(UIViewController::HasViewInStack<UI::BonusIntroPopup>(popup));
    auto* animator = hub->Owner().GetComponent<UI::HubViewAnimator>();
    auto* slot = animator->Hideable(UI::HubElement::TaskLogButton);
    ASSERT_TRUE(slot);
    StepDt(40);
    EXPECT_TRUE(slot->Hidden());
    TapOn(*Find(popup->Owner(), "Button"));
    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, 400, DT));
    StepDt(120);
    EXPECT_FALSE(slot->Hidden()) << "the notice's close brings the hub's elements back";
    // Lifted into the lightbox, above the shade.
    auto* taskButton = Engine::SceneManager::FindComponent<UI::HubViewRestorationTaskLogButton>(true);
    ASSERT_TRUE(taskButton);
    auto* face = taskButton->Owner().GetComponentInChildren<Engine::UI::Button>(true);
    ASSERT_TRUE(face);
    auto* canvasRect = hub->Owner().GetComponent<Engine::UI::RectTransform>();
    const auto screen = ScreenRect(canvasRect->Owner());
    const Engine::Vector2 centre = ScreenCentre(face->Owner());
    EXPECT_TRUE(centre.x > screen.first.x && centre.x < screen.second.x && centre.y > screen.first.y && centre.y < screen.second.y)
        << "the lit button is on the screen: " << centre.x << ", " << centre.y;
    ExpectNear(PointerAt(), centre, "pointer on the task-log button");
    TapOn(face->Owner());
    ASSERT_TRUE(StepUntil([] { return UIViewController::HasViewInStack<UI::RestorationTaskLogView>(); }, 60, DT));
}
} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {
// No token for the first row (a folder past the onboarding's first win): its press opens the explanation,
// which the lesson no longer holds under its click limit; closing it and the log ends the lesson.
TEST_F(RestorationOnTheHubTest, AnUnaffordableFirstRowEndsTheLessonsLimitWithItsExplanation) {
    Data::BalanceData::SetBalance(Data::BalanceType::RestorationToken, 0);
    OpenHub();
    auto* intro = UI::HubView::ScheduleSettlementRoutine<UI::RestorationIntroduction>();
    auto done = intro->CompletionState();
    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, 120, DT));
    StepDt(2);
    Engine::Handle<UI::UILightboxView> buttonLight(Lightbox());
    auto* taskButton = Engine::SceneManager::FindComponent<UI::HubViewRestorationTaskLogButton>(true);
    TapOn(taskButton->Owner().GetComponentInChildren<Engine::UI::Button>(true)->Owner());
    UI::RestorationTaskLogView* log = nullptr;
    ASSERT_TRUE(StepUntil([&] { return UIViewController::HasViewInStack<UI::RestorationTaskLogView>(log); }, 30, DT));
    ASSERT_TRUE(StepUntil([&] { return Lightbox() && Lightbox() != buttonLight.Get(); }, 120, DT));
    StepDt(2);
    TapOn(*log->TaskEntries()[0]->InputRoot());
    UI::RestorationExplanationView* explanation = nullptr;
    ASSERT_TRUE(StepUntil([&] { return UIViewController::HasViewInStack<UI::RestorationExplanationView>(explanation); }, 30, DT));
    ASSERT_TRUE(StepUntil([] { return !UI::Input::ExtendedInputModule::HasPointerClickLimit() && Lightbox() == nullptr; }, 60, DT));
    StepDt(30);
    TapOn(*FindByName(explanation->Owner(), "Close"));
    ASSERT_TRUE(StepUntil([] { return !UIViewController::HasViewInStack<UI::RestorationExplanationView>(); }, 120, DT));
    StepDt(10);
    TapOn(*FindByName(log->Owner(), "Close"));
    EXPECT_TRUE(log->Closing());
    ASSERT_TRUE(StepUntil([&] { return *done; }, 240, DT));
}
} // namespace
} // namespace Velmora::Tests
