#include <gtest/gtest.h>

#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelProgressionRoutine.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewReviewRequestRoutine.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewStarDepositRoutine.h"
#include "Code/App/RestorationSetup.h"
#include "Code/Data/DailyLoginBonus/DailyLoginBonusHandler.h"
#include "Code/Restoration/Views/RestorationIntroduction.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using Settlement::SettlementQueue;
using UI::HubView;

// A routine whose printed name is that of the hub's level transition routine.
class HubViewLevelTransitionRoutine : public HubView::SettlementRoutine {
public:
    void Begin() override { SetCompleted(true); }
};

class HubSettlementTest : public HubFixture {};

std::vector<std::string> Begins() {
    std::vector<std::string> out;
    for (const auto& c : Calls())
        if (c.rfind("begin:", 0) == 0) out.push_back(c.substr(6));
    return out;
}

TEST_F(HubSettlementTest, RoutinesRunOneByOneLowestPriorityFirstAndTheLastScheduledFirstAmongEquals) {
    HubView::ScheduleSettlementRoutine(Spy("late", 2), 5);
    HubView::ScheduleSettlementRoutine(Spy("first-of-one", 2), 1);
    HubView::ScheduleSettlementRoutine(Spy("second-of-one", 2), 1);
    HubView::ScheduleSettlementRoutine(Spy("zero", 2), 0);
    HubView* hub = OpenHub();
    EXPECT_TRUE(Begins().empty()); // nothing is read before the end of the hub's first frame
    StepDt();
    EXPECT_EQ(Begins(), std::vector<std::string>{"zero"});
    StepDt(20);
    EXPECT_EQ(Begins(), (std::vector<std::string>{"zero", "second-of-one", "first-of-one", "late"}));
    EXPECT_EQ(SettlementQueue::ScheduledCount(), 0);
    EXPECT_TRUE(hub->Settled());
}

TEST_F(HubSettlementTest, ListedTypesTakeTheirPlaceAndOthersTheNumberWaiting) {
    auto* deposit = HubView::SettlementRoutine::Create<UI::HubViewStarDepositRoutine>();
    auto* review = HubView::SettlementRoutine::Create<UI::HubViewReviewRequestRoutine>();
    auto* transition = HubView::SettlementRoutine::Create<UI::HubViewLevelTransitionRoutine>();
    EXPECT_EQ(SettlementQueue::PriorityOf(*deposit), 0);
    EXPECT_EQ(SettlementQueue::PriorityOf(*transition), 6);
    EXPECT_EQ(SettlementQueue::PriorityOf(*review), 12);
    for (int i = 0; i < 3; ++i) HubView::ScheduleSettlementRoutine(Spy("w" + std::to_string(i)), 9);
    EXPECT_EQ(SettlementQueue::PriorityOf(*Spy("unlisted")), 3);
    EXPECT_TRUE(Engine::Log::Contains("HubView.SheduleSettlementRoutine<SpyRoutine>(priority: 9)"));
    for (auto* r : {static_cast<Routine*>(deposit), static_cast<Routine*>(review), static_cast<Routine*>(transition)})
        Engine::SceneObject::Destroy(&r->Owner());
}

// The restoration introduction's place was never filled, so it took the number of routines waiting.
TEST_F(HubSettlementTest, TheRestorationIntroductionTakesTheThirdPlaceWhateverElseWaits) {
    RegisterRestoration(); // as the program's start lists it
    for (int i = 0; i < 5; ++i) HubView::ScheduleSettlementRoutine(Spy("w" + std::to_string(i)), 9);
    auto* introduction = HubView::SettlementRoutine::Create<UI::RestorationIntroduction>();
    EXPECT_EQ(SettlementQueue::PriorityOf(*introduction), 2);
    Engine::SceneObject::Destroy(&introduction->Owner());
}

TEST_F(HubSettlementTest, PrioritiesFollowTheTypeNotItsPrintedName) {
    // Prints as the level transition routine, but is another type: it takes the fallback place.
    auto* namesake = HubView::SettlementRoutine::Create<HubViewLevelTransitionRoutine>();
    ASSERT_EQ(TypeExtensions::ToPrettyType(typeid(*namesake)), "HubViewLevelTransitionRoutine");
    EXPECT_EQ(SettlementQueue::PriorityOf(*namesake), 0);
    auto* real = HubView::SettlementRoutine::Create<UI::HubViewLevelTransitionRoutine>();
    EXPECT_EQ(SettlementQueue::PriorityOf(*real), 6);
    // A type of a feature built above the hub takes its listed place once it lists itself.
    SettlementQueue::ListType<HubViewLevelTransitionRoutine>(7);
    EXPECT_EQ(SettlementQueue::PriorityOf(*namesake), 7);
    SettlementQueue::ListType(7, typeid(void), "none"); // put the place back out of reach
    for (Routine* r : {static_cast<Routine*>(namesake), static_cast<Routine*>(real)}) Engine::SceneObject::Destroy(&r->Owner());
}

TEST_F(HubSettlementTest, InputOpensOnlyThreeHundredFiftyMillisecondsAfterTheLastRoutine) {
    int presses = 0;
    FakeLevelSetupScreen::Install().open = [&](int) {
        ++presses;
        return Engine::Handle<Engine::SceneObject>();
    };
    int available = 0;
    HubView::ScheduleSettlementRoutine(Spy("one", 4), 0);
    HubView* hub = OpenHub();
    hub->OnBecameAvailable().Add([&](HubView*) { ++available; });
    // The view manager's entry hook would open input at once: the hub keeps it shut.
    EXPECT_FALSE(Interactable(hub));
    Engine::SceneObject* look = Find(hub->Owner(), "StateDefault");
    ASSERT_NE(look, nullptr);
    StepDt(5); // the end of the first frame, then the routine's four frames
    ASSERT_TRUE(Begins().size() == 1);
    TapOn(*look);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(Interactable(hub));
    StepDt(2);
    EXPECT_FALSE(Interactable(hub));
    EXPECT_EQ(available, 0);
    StepDt(4);
    EXPECT_TRUE(Interactable(hub));
    EXPECT_EQ(available, 1);
    TapOn(*look);
    EXPECT_EQ(presses, 1);
    StepDt(20);
    EXPECT_EQ(available, 1);
}

TEST_F(HubSettlementTest, AnEmptyQueueOpensInputAfterTheWaitAlone) {
    HubView* hub = OpenHub();
    StepDt(5); // end of frame + 0.3125 s
    EXPECT_FALSE(Interactable(hub));
    StepDt(2);
    EXPECT_TRUE(Interactable(hub));
}

TEST_F(HubSettlementTest, AFailingRoutineIsLoggedAndDestroyedAndTheOthersRun) {
    auto* failing = Spy("failing");
    failing->throwOnBegin = true;
    Engine::Handle<Engine::SceneObject> failingObject(&failing->Owner());
    HubView::ScheduleSettlementRoutine(failing, 0);
    HubView::ScheduleSettlementRoutine(Spy("after", 1), 1);
    HubView* hub = OpenHub();
    StepDt(20);
    EXPECT_EQ(Begins(), (std::vector<std::string>{"failing", "after"}));
    EXPECT_TRUE(Engine::Log::Contains("[HubView] settlement routine SpyRoutine failed: spy failure"));
    EXPECT_EQ(failingObject.Get(), nullptr);
    EXPECT_TRUE(hub->Settled());
}

TEST_F(HubSettlementTest, ARoutineThatNeverCompletesHoldsTheQueueWithNoTimeOut) {
    auto* stuck = Spy("stuck", -1);
    Engine::Handle<Engine::SceneObject> stuckObject(&stuck->Owner());
    HubView::ScheduleSettlementRoutine(stuck, 0);
    HubView::ScheduleSettlementRoutine(Spy("after"), 1);
    HubView* hub = OpenHub();
    StepDt(static_cast<int>(90 / DT)); // a minute and a half with nothing else on screen
    EXPECT_EQ(Begins(), std::vector<std::string>{"stuck"});
    EXPECT_NE(stuckObject.Get(), nullptr);
    EXPECT_FALSE(hub->Settled());
    EXPECT_FALSE(Interactable(hub));
    stuck->SetCompleted(true);
    StepDt(8);
    EXPECT_EQ(Begins(), (std::vector<std::string>{"stuck", "after"}));
    EXPECT_TRUE(hub->Settled());
}

TEST_F(HubSettlementTest, ARoutineDestroyedBeforeItCompletesLetsTheSettlementGoOn) {
    auto* stuck = Spy("stuck", -1);
    HubView::ScheduleSettlementRoutine(stuck, 0);
    HubView* hub = OpenHub();
    StepDt(2);
    Engine::SceneObject::Destroy(&stuck->Owner());
    StepDt(10);
    EXPECT_TRUE(hub->Settled());
    EXPECT_TRUE(Engine::Log::Contains("was destroyed before it completed"));
}

TEST_F(HubSettlementTest, DisabledTypesAreDestroyedUnrunAtTheNextCollectionOnly) {
    auto* transition = HubView::ScheduleSettlementRoutine<UI::HubViewLevelTransitionRoutine>();
    Engine::Handle<Engine::SceneObject> transitionObject(&transition->Owner());
    HubView::DisableSettlementRoutine<UI::HubViewLevelTransitionRoutine>();
    EXPECT_TRUE(Engine::Log::Contains("HubView.DisableSettlementRoutine<HubViewLevelTransitionRoutine>()"));
    OpenHub();
    StepDt(2);
    EXPECT_EQ(transitionObject.Get(), nullptr);
    EXPECT_FALSE(SettlementQueue::IsDisabled(typeid(UI::HubViewLevelTransitionRoutine)));
}

TEST_F(HubSettlementTest, ARoutineScheduledAfterTheCollectionRunsWithTheNextLiveHub) {
    HubView* first = OpenHub();
    StepDt(2); // the first hub has collected its (empty) queue
    auto* late = Spy("late", -1); // stays alive to be looked at
    HubView::ScheduleSettlementRoutine(late, 0);
    ASSERT_EQ(late->provided, std::vector<HubView*>{first});
    Engine::Handle<SpyRoutine> lateHandle(late);
    UI::UIViewController::UnloadViewImmediate<HubView>(first);
    StepDt();
    ASSERT_NE(lateHandle.Get(), nullptr); // the queue holds it, not the hub that is gone
    HubView* second = OpenHub();
    StepDt();
    EXPECT_EQ(Begins(), std::vector<std::string>{"late"});
    ASSERT_EQ(late->provided.size(), 2u);
    EXPECT_EQ(late->provided.back(), second);
    EXPECT_EQ(late->GetHubView(), second);
}

TEST_F(HubSettlementTest, ARoutineCreatedWithoutAHubIsProvidedWithTheNextOne) {
    auto* early = Spy("early");
    HubView::ScheduleSettlementRoutine(early, 0);
    EXPECT_TRUE(early->provided.empty());
    HubView* hub = OpenHub();
    ASSERT_EQ(early->provided, std::vector<HubView*>{hub});
    StepDt();
    EXPECT_EQ(Begins(), std::vector<std::string>{"early"});
}

TEST_F(HubSettlementTest, EveryHubAnnouncesItsCreationOnceToTheSettlingSubsystems) {
    int announced = 0;
    Engine::Handle<Engine::SceneObject> seen;
    SettlementQueue::OnHubViewCreated.Add([&](Engine::Handle<Engine::SceneObject> view) {
        ++announced;
        seen = view;
        // A subscriber schedules through the hub's settlement queue, as the daily login bonus does.
        SettlementQueue::Schedule(Spy("from-subscriber"));
    });
    HubView* hub = OpenHub();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(seen.Get(), &hub->Owner());
    StepDt();
    EXPECT_EQ(Begins(), std::vector<std::string>{"from-subscriber"});
    UI::UIViewController::UnloadViewImmediate<HubView>(hub);
    StepDt();
    OpenHub();
    EXPECT_EQ(announced, 2);
}

// The win saved its two stars before the hub opened: the hub shows them flying in (the star count reads
// the saved stars less those still in flight) and never adds them a second time.
TEST_F(HubSettlementTest, AWinShowsTheLevelJustWonThenTheNewOneAndItsSavedStarsLanding) {
    SetLevelNumber(4); // level 3 was just won
    Data::DataSource::OfType<Data::StarsData>().SetStars(7);
    auto results = std::make_shared<Game::GameResults>();
    results->Stars = 2;
    HubView* hub = OpenHub(results);
    auto* button = hub->PlayButton();
    ASSERT_NE(button, nullptr);
    auto label = [&] {
        auto* state = dynamic_cast<UI::HubViewPlayButtonPrefixedState*>(button->CurrentRenderState());
        return state->m_LevelLabel.Get()->Text();
    };
    Engine::SceneObject* starsChip = Find(hub->Owner(), "Stars");
    ASSERT_NE(starsChip, nullptr);
    auto* starsLabel = starsChip->GetComponentInChildren<Engine::UI::Label>(true);
    ASSERT_NE(starsLabel, nullptr);
    EXPECT_EQ(label(), "Level 3");
    StepDt();
    EXPECT_EQ(starsLabel->Text(), "5 / 20");
    EXPECT_EQ(UI::HubViewStarDepositRoutine::StarsInFlight(), 2);
    std::vector<std::string> shown{starsLabel->Text()};
    for (int i = 0; i < 200 && !hub->Settled(); ++i) {
        StepDt();
        if (shown.back() != starsLabel->Text()) shown.push_back(starsLabel->Text());
        EXPECT_EQ(Data::DataSource::OfType<Data::StarsData>().Stars(), 7); // never awarded again
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5 / 20", "6 / 20", "7 / 20"})); // one star per landing
    EXPECT_EQ(label(), "Level 4");
    EXPECT_EQ(UI::HubViewStarDepositRoutine::StarsInFlight(), 0);
    EXPECT_TRUE(hub->Settled());
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

// Winning the last main level opened the bonus levels, and the hub used to show the level just won as
// "Bonus 0": it shows it as it was played, the last main level in its main look, then the first bonus level.
TEST_F(HubSettlementTest, AfterTheLastMainLevelTheWonLevelShowsInItsMainLook) {
    SetLevelNumber(MAIN_LEVELS + 1);
    auto results = std::make_shared<Game::GameResults>();
    HubView* hub = OpenHub(results);
    auto label = [&] {
        auto* state = dynamic_cast<UI::HubViewPlayButtonPrefixedState*>(hub->PlayButton()->CurrentRenderState());
        return state->m_LevelLabel.Get()->Text();
    };
    EXPECT_EQ(label(), "Level " + std::to_string(MAIN_LEVELS));
    EXPECT_FALSE(hub->PlayButton()->m_RenderStateBonus.Get()->ActiveSelf());
    for (int i = 0; i < 200 && label() != "Bonus 1"; ++i) StepDt();
    EXPECT_EQ(label(), "Bonus 1");
    EXPECT_TRUE(hub->PlayButton()->m_RenderStateBonus.Get()->ActiveSelf());
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

// The routines that ran, in order, from the settlement's log lines.
std::vector<std::string> RunOrder() {
    std::vector<std::string> out;
    const std::string mark = "HubView.AwaitSettlementRoutine<";
    for (const auto& e : Engine::Log::Captured())
        if (e.text.rfind(mark, 0) == 0) out.push_back(e.text.substr(mark.size(), e.text.size() - mark.size() - 1));
    return out;
}

// After a win: the star deposit, the level progression, then the next level's set-up, unless a full chest,
// a due rating request or the first bonus hub holds it back (then it is destroyed unrun).
TEST_F(HubSettlementTest, AfterAWinTheDepositAndProgressionRunFirstAndTheTransitionOnlyWhenNothingHoldsIt) {
    struct Case {
        const char* name;
        int held, won, level;
        bool ratingDue;
        bool transition;
    };
    const Case cases[] = {
        {"18 + 1", 18, 1, 3, false, true},
        {"18 + 2 fills the chest", 18, 2, 3, false, false},
        {"a rating request due", 0, 3, 3, true, false},
        {"the first bonus hub", 0, 3, MAIN_LEVELS + 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int transitions = 0;
        FakeLevelSetupScreen::Install().open = [&](int) {
            ++transitions;
            return Engine::Handle<Engine::SceneObject>();
        };
        SetLevelNumber(c.level);
        Engine::Prefs::SetInt("ReviewRequestAvailability.LevelTarget", c.ratingDue ? 1 : 1000);
        Engine::Prefs::SetInt("ReviewRequestAvailability.RequestSatisfied", 0);
        Data::DataSource::OfType<Data::StarsData>().SetStars(c.held);
        Data::DataSource::OfType<Data::StarsData>().DepositWonStars(c.won);
        Engine::Log::ClearCaptured();
        auto results = std::make_shared<Game::GameResults>();
        results->Stars = c.won;
        HubView* hub = OpenHub(results);
        HubView::ScheduleSettlementRoutine<UI::HubViewLevelTransitionRoutine>(); // as the transition handler does
        for (int i = 0; i < 300 && !hub->Settled(); ++i) StepDt();
        const auto order = RunOrder();
        ASSERT_GE(order.size(), 2u);
        EXPECT_EQ(order[0], "HubViewStarDepositRoutine");
        EXPECT_EQ(order[1], "HubViewLevelProgressionRoutine");
        const bool ran = std::find(order.begin(), order.end(), "HubViewLevelTransitionRoutine") != order.end();
        EXPECT_EQ(ran, c.transition);
        EXPECT_EQ(transitions, c.transition ? 1 : 0);
        if (c.ratingDue) EXPECT_TRUE(Engine::Log::Contains("HubView.SheduleSettlementRoutine<HubViewReviewRequestRoutine>"));
        for (auto* view : Engine::SceneManager::FindComponents<UI::UIView>())
            if (view != hub) view->CloseImmediate();
        UI::UIViewController::UnloadViewImmediate<HubView>(hub);
        StepDt(2);
    }
}


// The daily login bonus lies below the hub's views and schedules into the settlement queue itself, also
// when no hub is open yet: its day waits there and runs on the next hub at its own place (after a win's star
// deposit and level progression), and the level transition it held back by place is destroyed unrun.
TEST_F(HubSettlementTest, ADayScheduledFromTheDataBeforeAnyHubRunsOnTheNextHubAtItsPlace) {
    SetLevelNumber(5);
    Engine::Prefs::SetInt("ReviewRequestAvailability.LevelTarget", 1000);
    auto& dailyBonus = Data::DataSource::OfType<Data::DailyLoginBonusHandler>();
    dailyBonus.Initialise(); // as the start-up does: lists the day's place and listens for hubs
    SettlementQueue::OnHubViewCreated.Raise(Engine::Handle<Engine::SceneObject>()); // no hub behind it
    ASSERT_EQ(SettlementQueue::ScheduledCount(), 1);
    ASSERT_TRUE(Engine::Log::Contains("HubView.SheduleSettlementRoutine<DailyLoginBonusProgressionRoutine>(priority: 5)"));
    auto results = std::make_shared<Game::GameResults>();
    results->Stars = 1;
    HubView* hub = OpenHub(results);
    auto* transition = HubView::ScheduleSettlementRoutine<UI::HubViewLevelTransitionRoutine>(); // as the transition handler does
    Engine::Handle<Engine::SceneObject> transitionObject(&transition->Owner());
    for (int i = 0; i < 300 && RunOrder().size() < 3; ++i) StepDt();
    EXPECT_EQ(RunOrder(), (std::vector<std::string>{"HubViewStarDepositRoutine", "HubViewLevelProgressionRoutine",
                                                    "DailyLoginBonusProgressionRoutine"}));
    EXPECT_EQ(transitionObject.Get(), nullptr);
    EXPECT_EQ(dailyBonus.TotalStreak(), 1) << "the hub's own announcement counts no second day";
    for (auto* view : Engine::SceneManager::FindComponents<UI::UIView>())
        if (view != hub) view->CloseImmediate();
}

} // namespace
} // namespace Velmora::Tests
