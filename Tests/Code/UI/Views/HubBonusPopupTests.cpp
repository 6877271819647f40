#include <gtest/gtest.h>

#include "Code/UI/Views/BonusIntroPopup.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewBonusPopupRoutine.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using UI::BonusIntroPopup;
using UI::HubView;

class HubBonusPopupTest : public HubFixture {
protected:
    static bool PopupOpen() { return UI::UIViewController::HasViewInStack<BonusIntroPopup>(); }
    static bool FlagSaved() { return Engine::Prefs::GetInt(Data::ProgressionData::SAVE_WAS_BONUS_POPUP_SHOWED, 0) == 1; }
    // Opens a hub with the level transition queued right after, as the transition handlers do. No results:
    // after a win the hourly reward, claimable for a fresh player past level 4, would hold it back as well.
    static HubView* OpenHubWithTransition() {
        HubView* hub = OpenHub();
        HubView::ScheduleSettlementRoutine<UI::HubViewLevelTransitionRoutine>();
        return hub;
    }
};

TEST_F(HubBonusPopupTest, TheNoticeIsScheduledOnlyOnTheFirstHubInBonusMode) {
    struct Case {
        int level;
        bool shownBefore;
        bool expected;
    };
    const Case cases[] = {
        {MAIN_LEVELS, false, false}, // the last main level is still to play
        {MAIN_LEVELS + 1, false, true},
        {MAIN_LEVELS + 2, true, false},
    };
    // The hourly reward's introduction would hold the level transition back too.
    Data::ProgressionData::SetProgressionTagStatus<Data::Progression::HourlyRewardIntroduced>(
        Data::Progression::ProgressionTagStatus::Reached);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Engine::Log::ClearCaptured();
        int transitions = 0;
        FakeLevelSetupScreen::Install().open = [&](int) {
            ++transitions;
            return Engine::Handle<Engine::SceneObject>();
        };
        SetLevelNumber(c.level);
        Data::DataSource::OfType<Data::ProgressionData>().SetWasBonusPopupShowed(c.shownBefore);
        HubView* hub = OpenHubWithTransition();
        EXPECT_EQ(Engine::Log::Contains("HubView.SheduleSettlementRoutine<HubViewBonusPopupRoutine>"), c.expected);
        EXPECT_EQ(Data::DataSource::OfType<Data::ProgressionData>().WasBonusPopupShowed(), c.expected || c.shownBefore);
        EXPECT_EQ(FlagSaved(), c.expected || c.shownBefore);
        StepDt(60);
        EXPECT_EQ(PopupOpen(), c.expected);
        EXPECT_EQ(transitions, c.expected ? 0 : 1); // the notice holds the next level's setup back
        if (BonusIntroPopup* popup = nullptr; UI::UIViewController::HasViewInStack<BonusIntroPopup>(popup))
            popup->CloseImmediate();
        hub->CloseImmediate();
        StepDt(2);
    }
}

TEST_F(HubBonusPopupTest, TheRoutineEndsWhenTheNoticeHasGoneNotWhenItsButtonIsPressed) {
    SetLevelNumber(MAIN_LEVELS + 1);
    HubView* hub = OpenHub();
    StepDt();
    BonusIntroPopup* popup = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<BonusIntroPopup>(popup));
    // It asked the hub to make room, and the hub's animator answered.
    EXPECT_FALSE(Engine::Log::Contains("can't override"));
    EXPECT_EQ(hub->Owner().GetComponent<UI::HubViewAnimator>()->ControlViewCount(), 1);
    auto routines = Engine::SceneManager::FindComponents<UI::HubViewBonusPopupRoutine>(true);
    ASSERT_EQ(routines.size(), 1u);
    Engine::Handle<UI::HubViewBonusPopupRoutine> routine(routines.front());
    Engine::Handle<Engine::SceneObject> popupObject(&popup->Owner());

    StepDt(8);
    TapOn(*Find(popup->Owner(), "Button"));
    ASSERT_TRUE(popupObject.Get()); // closing: the exit animation still runs
    EXPECT_TRUE(routine.Get());
    EXPECT_FALSE(hub->Settled());
    while (popupObject.Get()) StepDt();
    StepDt();
    EXPECT_FALSE(routine.Get()); // completed (and so destroyed) with the notice's unload
    StepDt(6);
    EXPECT_TRUE(hub->Settled());
}

} // namespace
} // namespace Velmora::Tests
