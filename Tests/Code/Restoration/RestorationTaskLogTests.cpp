#include <gtest/gtest.h>

#include "Code/App/RestorationSetup.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Data/BalanceData.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/UI/Views/Restoration/HubViewRestorationTaskLogButton.h"
#include "Code/UI/Views/Restoration/RestorationAreaProgressRenderer.h"
#include "Code/UI/Views/Restoration/RestorationExplanationView.h"
#include "Code/UI/Views/Restoration/RestorationTaskLogView.h"
#include "Code/UI/Views/Restoration/RestorationTaskLogViewTaskEntry.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Engine/Platform/Paths.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Tests/Code/Restoration/RestorationFixture.h"
#include "Tests/Code/UI/Views/HubFixture.h"
#include "Tests/Support/TempFolder.h"

// The task log on a real hub with the game's templates, over the small fixture areas.
namespace Velmora::Tests {
namespace {

using Data::BalanceData;
using Data::BalanceType;
using Restoration::RestorationProgression;

class RestorationTaskLogTest : public HubFixture {
protected:
    static constexpr float FINE = 0.01f;

    void SetUp() override {
        HubFixture::SetUp();
        Engine::Paths::SetDataFolderOverride(folder.Path().string());
        RegisterRestoration();
        Templates templates = GameViewTemplates();
        for (auto& t : TestTemplates()) templates.push_back(t);
        UI::UIViewController::ViewController().SetViewTemplates(templates);
        Restoration::RestorationAreaProvider::SetMainForTests(Restoration::RestorationAreaProvider::Read(RESTORATION_FIXTURE, "fixture.json"));
        auto& progression = Data::DataSource::OfType<RestorationProgression>();
        progression.Initialise();
        auto* host = Engine::SceneObject::Create("host")->AddComponent<Host>();
        host->StartCoroutine(progression.Load(nullptr));
    }
    void TearDown() override {
        Restoration::RestorationAreaProvider::SetMainForTests(nullptr);
        RestorationProgression::ResetForTests();
        Engine::Paths::ClearDataFolderOverride();
        HubFixture::TearDown();
    }
    class Host : public Engine::Component {};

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

    Testing::TempFolder folder;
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
    // The next area is taken on from the button.
    button->UIEvent_OnPressed();
    EXPECT_EQ(RestorationProgression::CurrentArea()->m_Identifier, "area.two");
    EXPECT_EQ(button->m_ProgressLabel->Text(), "0/1");
}

// Until the area completion screens exist, buying an area's last task pays the area's rewards and closes
// the task log once its list has updated, instead of leaving it waiting for a payout that never comes.
TEST_F(RestorationTaskLogTest, BuyingTheLastTaskOfAnAreaPaysItAndClosesTheTaskLog) {
    for (auto* id : {"A", "A1", "A1a", "A2"}) RestorationProgression::MarkTaskComplete(RestorationProgression::Tasks().FetchByIdentifier(id));
    BalanceData::SetBalance(BalanceType::RestorationToken, 4);
    BalanceData::SetBalance(BalanceType::Coins, 0);
    UI::RestorationTaskLogView* log = OpenLog(OpenHub());
    ASSERT_TRUE(log);
    Engine::Handle<UI::RestorationTaskLogView> open(log);
    Rows(log)[0]->UIEvent_OnPressed();
    ASSERT_TRUE(StepUntil([&] { return !open.Get(); }, 1200, DT)) << "the task log closed";
    EXPECT_TRUE(RestorationProgression::CurrentAreaComplete());
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), 10);
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::RestorationToken), 0);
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
