#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Code/UI/Views/BonusIntroPopup.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonStreakTournamentIncrementWidget.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

// The hub's play button in its hard, super hard and bonus looks, drawn at half the reference size. With
// VELMORA_HUB_SHOTS set to a folder, the pictures are written there for a look.
class HubLooksTest : public HubFixture {
protected:
    // Where the probes look, at half the reference size.
    struct ProbePoint {
        int x, y;
    };
    static constexpr ProbePoint PLAY_PILL_BESIDE_CAPTION{140, 690};
    static constexpr ProbePoint BONUS_PANEL_BESIDE_STARS{110, 380};
    static constexpr ProbePoint WIDGET_PILL_LEFT_OF_COUNT{374, 628};

    Engine::Color Shoot(const char* name, Engine::UI::OffscreenTarget& target, ProbePoint at) {
        target.Context().Clear(Engine::Color::Black());
        Engine::FrameLoop::Draw(target.Context());
        if (const char* folder = std::getenv("VELMORA_HUB_SHOTS")) target.SavePng(std::string(folder) + "/" + name + ".png");
        return target.ReadPixel(at.x, at.y);
    }
};

TEST_F(HubLooksTest, EachDifficultyDrawsItsOwnColourAtTheCentreOfTheTable) {
    Engine::UI::OffscreenTarget target(540, 960);
    ASSERT_TRUE(target.Valid());
    SetLevelNumber(7);
    UI::HubView* hub = OpenHub();
    StepDt(8);
    // Beside the caption, on the pill: coral for a hard level.
    Engine::Color hard = Shoot("hub_hard", target, PLAY_PILL_BESIDE_CAPTION);
    EXPECT_GT(hard.r, 0.8f);
    EXPECT_LT(hard.g, 0.6f);
    hub->PlayButton()->SetLevel(10);
    StepDt();
    Engine::Color superHard = Shoot("hub_super_hard", target, PLAY_PILL_BESIDE_CAPTION);
    EXPECT_GT(superHard.b, 0.6f);
    SetLevelNumber(MAIN_LEVELS + 1);
    hub->PlayButton()->SetLevel(Data::ProgressionData::LevelNumber());
    StepDt(4);
    Shoot("hub_bonus", target, PLAY_PILL_BESIDE_CAPTION);
}

TEST_F(HubLooksTest, TheBonusNoticeAndAnIncrementWidgetDrawInTheGamesColours) {
    Engine::UI::OffscreenTarget target(540, 960);
    ASSERT_TRUE(target.Valid());
    SetLevelNumber(MAIN_LEVELS + 1);
    UI::HubView* hub = OpenHub();
    StepDt(12);
    UI::BonusIntroPopup* popup = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::BonusIntroPopup>(popup));
    // The cream panel beside the stars, over the dimmed hub.
    Engine::Color panel = Shoot("hub_bonus_popup", target, BONUS_PANEL_BESIDE_STARS);
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_GT(panel.g, 0.9f);
    popup->CloseImmediate();
    StepDt(12); // the play button, slid away for the notice, is back

    hub->PlayButton()->m_WidgetsParent.Get()->Owner().SetActive(true);
    auto* widget = UI::HubViewPlayButton::CreateWidget<UI::HubViewPlayButtonStreakTournamentIncrementWidget>();
    widget->SetIncrementAmount(3);
    StepDt();
    // The widget's gold pill on the button's upper right edge, left of its "+3".
    Engine::Color gold = Shoot("hub_widget", target, WIDGET_PILL_LEFT_OF_COUNT);
    EXPECT_GT(gold.r, 0.85f);
    EXPECT_GT(gold.g, 0.55f);
    EXPECT_LT(gold.b, 0.45f);
}

} // namespace
} // namespace Velmora::Tests
