#include <gtest/gtest.h>

#include "Code/App/RestorationSetup.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Data/BalanceData.h"
#include "Code/UI/Views/FadeView.h"
#include "Code/Restoration/Views/HubViewRestorationTaskLogButton.h"
#include "Code/Restoration/Views/RestorationIntroduction.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"
#include "Code/Restoration/Views/HubViewRestorationAreaListView.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListView.h"
#include "Code/Restoration/Views/RestorationAreaVisitView.h"
#include "Code/Restoration/Runtime/RestorationCompletionPlaybackRoutine.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/UI/ScrollView.h"
#include "Tests/Code/Restoration/RestorationFixture.h"
#include "Tests/Code/UI/ViewTapping.h"
#include "Tests/Support/RestorationOnHubFixture.h"
#include "Tests/Support/TempFolder.h"

// The area list and the visit view on a real hub with the game's templates, over the fixture's two areas.
namespace Velmora::Tests {
namespace {

using Restoration::RestorationProgression;
using UI::RestorationAreaCollectionListView;
using UI::RestorationAreaCollectionListViewActiveAreaButton;
using State = UI::RestorationAreaCollectionListViewAreaInspector::InspectorRenderState;

class RestorationAreaListTest : public RestorationOnHubFixture {
protected:
    static void Complete(std::initializer_list<std::string> ids) {
        for (auto& id : ids) RestorationProgression::MarkTaskComplete(RestorationProgression::Tasks().FetchByIdentifier(id));
    }
    static void FinishAreaOne() {
        Complete({"A", "A1", "A1a", "A2", "B"});
        RestorationProgression::CompleteCurrentArea();
    }
    RestorationAreaCollectionListView* OpenListFromHub(UI::HubView* hub) {
        StepDt(30);
        auto* button = hub->Owner().GetComponentInChildren<UI::HubViewRestorationAreaListView>(true);
        EXPECT_TRUE(button);
        if (!button) return nullptr;
        TapOn(*FindByName(button->Owner(), "Face"));
        StepDt(2);
        RestorationAreaCollectionListView* list = nullptr;
        UI::UIViewController::HasViewInStack<RestorationAreaCollectionListView>(list);
        return list;
    }
    static std::vector<std::string> Kinds(RestorationAreaCollectionListView* list) {
        std::vector<std::string> kinds;
        for (auto* b : list->m_AreaButtons)
            kinds.push_back(!b->Area() ? "soon" : b->Locked ? "locked" : dynamic_cast<RestorationAreaCollectionListViewActiveAreaButton*>(b) ? "active" : "completed");
        return kinds;
    }

};

TEST_F(RestorationAreaListTest, TheStripShowsEachAreasStateAndTheInspectorFollowsTheSelection) {
    Complete({"A"});
    auto* list = OpenListFromHub(OpenHub());
    ASSERT_TRUE(list);
    EXPECT_EQ(Kinds(list), (std::vector<std::string>{"active", "locked", "soon"}));
    auto* active = dynamic_cast<RestorationAreaCollectionListViewActiveAreaButton*>(list->m_AreaButtons[0]);
    EXPECT_TRUE(active->RenderSelected());
    EXPECT_EQ(active->m_ProgressLabel->Text(), "1/5");
    EXPECT_FLOAT_EQ(active->m_ProgressFill->FillAmount(), 0.2f);
    EXPECT_EQ(list->m_AreaInspector->RenderState(), State::Active);
    EXPECT_EQ(list->m_AreaInspector->m_CurrentRenderState->m_AreaTitleLabel->Text(), "One");

    StepDt(10);
    list->m_AreaButtons[1]->UIEvent_OnPressed();
    EXPECT_EQ(list->m_AreaInspector->RenderState(), State::Locked);
    EXPECT_TRUE(list->m_AreaInspector->m_RenderStateLocked->Owner().ActiveSelf());
    EXPECT_FALSE(list->m_AreaInspector->m_RenderStateActive->Owner().ActiveSelf());
    EXPECT_FALSE(active->RenderSelected());
    list->m_AreaButtons[2]->UIEvent_OnPressed();
    EXPECT_EQ(list->m_AreaInspector->RenderState(), State::ComingSoon);
}

// A complete current area keeps the completed look, yet inspects as the active one; once the last area is
// complete the coming-soon button is the selected one.
TEST_F(RestorationAreaListTest, ACompleteCurrentAreaInspectsAsActiveAndTheEndSelectsComingSoon) {
    Complete({"A", "A1", "A1a", "A2", "B"});
    UI::HubView* hub = OpenHub();
    auto* list = OpenListFromHub(hub);
    ASSERT_TRUE(list);
    EXPECT_EQ(Kinds(list), (std::vector<std::string>{"completed", "locked", "soon"}));
    EXPECT_EQ(list->m_AreaInspector->RenderState(), State::Active);
    list->Close();
    StepDt(20);

    RestorationProgression::CompleteCurrentArea();
    Complete({"Y"});
    list = OpenListFromHub(hub);
    ASSERT_TRUE(list);
    EXPECT_EQ(Kinds(list), (std::vector<std::string>{"completed", "completed", "soon"}));
    EXPECT_TRUE(list->m_AreaButtons[2]->RenderSelected());
    EXPECT_EQ(list->m_AreaInspector->RenderState(), State::ComingSoon);
}

// Five areas of one task each: a strip longer than the screen.
class RestorationLongAreaListTest : public RestorationAreaListTest {
protected:
    std::string CollectionText() const override {
        std::string areas;
        for (int i = 1; i <= 5; ++i) {
            const std::string n = std::to_string(i);
            areas += std::string(i > 1 ? "," : "") + R"({"m_Identifier": "area.)" + n + R"(", "m_AreaName": "Area )" + n +
                     R"(", "m_RestorationScene": {"m_Name": "S", "m_Objects": []}, "m_RestorationTasks": {"m_Branches": [
                {"m_Task": {"m_UniqueIdentifier": "T)" + n + R"(", "m_Title": "T", "m_Cost": 1, "m_ActionGraph": {"m_RootNode": 0,
                 "m_Nodes": [{"m_Action": {"type": "RestorationDelayAction", "m_Duration": 0}}]}}}]}})";
        }
        return R"({"m_Areas": [)" + areas + "]}";
    }
};

// The list scrolls to the current area with an animation the first time, and jumps there once it has
// remembered that area.
TEST_F(RestorationLongAreaListTest, TheScrollToTheCurrentAreaAnimatesOnlyUntilItIsRemembered) {
    for (int i = 1; i <= 3; ++i) {
        Complete({"T" + std::to_string(i)});
        RestorationProgression::CompleteCurrentArea();
    }
    ASSERT_EQ(RestorationProgression::CurrentAreaIndex(), 3);
    UI::HubView* hub = OpenHub();
    auto* list = OpenListFromHub(hub);
    ASSERT_TRUE(list && list->m_ScrollRect);
    EXPECT_EQ(Kinds(list), (std::vector<std::string>{"completed", "completed", "completed", "active", "locked", "soon"}));
    EXPECT_EQ(Engine::Prefs::GetInt(RestorationAreaCollectionListView::PREF_CURRENT_AREA), 3);
    const float start = list->m_ScrollRect->HorizontalNormalizedPosition();
    StepDt(20);
    const float end = list->m_ScrollRect->HorizontalNormalizedPosition();
    EXPECT_GT(end, start) << "scrolled over time";
    list->Close();
    StepDt(20);

    list = OpenListFromHub(hub);
    ASSERT_TRUE(list && list->m_ScrollRect);
    EXPECT_NEAR(list->m_ScrollRect->HorizontalNormalizedPosition(), end, 1e-3f) << "at once";
}

// Visiting the finished first area from its panel: through a fade, a copy of its scene with every task
// finished stands in for the hub's scene and the list; closing (twice) fades once and brings them back.
TEST_F(RestorationAreaListTest, VisitingAFinishedAreaReplacesTheSceneAndTheListUntilItCloses) {
    FinishAreaOne();
    UI::HubView* hub = OpenHub();
    Engine::SceneObject* hubScene = UI::HubView::RestorationSceneObject();
    ASSERT_TRUE(hubScene);
    auto* list = OpenListFromHub(hub);
    ASSERT_TRUE(list);
    StepDt(10);
    list->m_AreaButtons[0]->UIEvent_OnPressed();
    ASSERT_EQ(list->m_AreaInspector->RenderState(), State::Completed);
    auto* visit = FindByName(list->m_AreaInspector->m_RenderStateCompleted->Owner(), "Revisit");
    ASSERT_TRUE(visit);
    TapOn(*visit);
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<UI::FadeView>());
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::RestorationAreaVisitView>()) << "not before the screen is black";
    UI::RestorationAreaVisitView* view = nullptr;
    ASSERT_TRUE(StepUntil([&] { return UI::UIViewController::HasViewInStack<UI::RestorationAreaVisitView>(view); }, 40, DT));
    EXPECT_FALSE(list->Owner().ActiveSelf());
    EXPECT_FALSE(hubScene->ActiveSelf());
    auto* copy = view->m_VisitedScene.Get();
    ASSERT_TRUE(copy);
    // Every task finished: the bench concealed by A, the lamp revealed by A1, the fountain back with B.
    ASSERT_TRUE(FindByName(copy->Owner(), "Bench") && FindByName(copy->Owner(), "Lamp") && FindByName(copy->Owner(), "Fountain"));
    EXPECT_FALSE(FindByName(copy->Owner(), "Bench")->ActiveSelf());
    EXPECT_TRUE(FindByName(copy->Owner(), "Lamp")->ActiveSelf());
    EXPECT_TRUE(FindByName(copy->Owner(), "Fountain")->ActiveSelf());
    Engine::Handle<Restoration::Playback::RestorationScene> copyHandle(copy);

    StepDt(30);
    view->Close();
    view->Close();
    StepDt();
    int fades = 0;
    for (auto* f : Engine::SceneManager::FindComponents<UI::FadeView>(false)) fades += f ? 1 : 0;
    EXPECT_EQ(fades, 1) << "one fade for two closes";
    ASSERT_TRUE(StepUntil([] { return !UI::UIViewController::HasViewInStack<UI::RestorationAreaVisitView>(); }, 40, DT));
    StepDt(2);
    EXPECT_FALSE(copyHandle.Get()) << "the copy is gone";
    EXPECT_TRUE(list->Owner().ActiveSelf());
    EXPECT_TRUE(hubScene->ActiveSelf());
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

// The replay of the five fixture tasks puts the hub's scene back to its bare state, plays the reveals,
// conceals and disables again, and lasts 5 x 0.5 + 0.65 s whatever the actions; the delay and the enable
// are skipped, so the fountain stays as it was before playback (hidden).
TEST_F(RestorationAreaListTest, TheAreaReplayPlaysOneTaskEveryHalfSecondAndSkipsOtherActions) {
    Complete({"A", "A1", "A1a", "A2", "B"});
    OpenHub();
    StepDt(10);
    Engine::SceneObject* scene = UI::HubView::RestorationSceneObject();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(FindByName(*scene, "Fountain")->ActiveSelf()) << "enabled by B";
    auto* replay = Restoration::RestorationCompletionPlaybackRoutine::Create(RestorationProgression::CurrentArea()->RestorationTasks());
    auto done = replay->CompletionState();
    replay->Begin();
    EXPECT_TRUE(FindByName(*scene, "Bench")->ActiveSelf()) << "back to its state before playback";
    EXPECT_FALSE(FindByName(*scene, "Fountain")->ActiveSelf());
    Step(310, 0.01f);
    EXPECT_FALSE(*done);
    ASSERT_TRUE(StepUntil([&] { return *done; }, 10, 0.01f));
    StepDt(40);
    EXPECT_FALSE(FindByName(*scene, "Bench")->ActiveSelf()) << "concealed again";
    EXPECT_TRUE(FindByName(*scene, "Lamp")->ActiveSelf()) << "revealed again";
    EXPECT_FALSE(FindByName(*scene, "Fountain")->ActiveSelf()) << "the enable is not replayed";
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

// The introduction points at the task-log button, then at the first row; a task log closed before any
// purchase ends it, taking its pointer and lightbox with it.
TEST_F(RestorationAreaListTest, TheIntroductionEndsWhenTheTaskLogClosesBeforeAPurchase) {
    Data::BalanceData::SetBalance(Data::BalanceType::RestorationToken, 1);
    OpenHub();
    auto* intro = UI::HubView::ScheduleSettlementRoutine<UI::RestorationIntroduction>();
    auto done = intro->CompletionState();
    ASSERT_TRUE(StepUntil([] { return UI::UIViewController::HasViewInStack<UI::UILightboxView>(); }, 120, DT));
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<UI::TutorialPointerView>());
    // The lightbox holds the lit button above its shade.
    auto* button = intro->m_TaskButton.Get();
    ASSERT_TRUE(button);
    button->UIEvent_OnPressed();
    UI::RestorationTaskLogView* log = nullptr;
    ASSERT_TRUE(StepUntil([&] { return UI::UIViewController::HasViewInStack<UI::RestorationTaskLogView>(log); }, 30, DT));
    ASSERT_TRUE(StepUntil([] { return UI::UIViewController::HasViewInStack<UI::UILightboxView>(); }, 60, DT)) << "over the first row";
    EXPECT_FALSE(*done);
    log->Close();
    ASSERT_TRUE(StepUntil([&] { return *done; }, 120, DT));
    StepDt(20);
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::UILightboxView>());
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::TutorialPointerView>());
}

} // namespace
} // namespace Velmora::Tests
