#include <gtest/gtest.h>

#include "Code/UI/Views/GameView.h"
#include "Engine/Backend/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Code/UI/ViewTapping.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;

// The level road driven through the real views and the real input path: the game HUD's buttons are tapped
// and keys pressed as the platform would deliver them.
class SessionLifetimeTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Engine::Input::QueueFocus(true);
        Step();
    }
    static int OpenPopups(const std::string& kind) {
        int count = 0;
        if (kind == "Pause")
            for (UI::PauseView* view : Engine::SceneManager::FindComponents<UI::PauseView>(true))
                if (view->Owner().IsAlive()) ++count;
        for (Popup* popup : Engine::SceneManager::FindComponents<Popup>(true))
            if (popup->Owner().IsAlive() && popup->Kind() == kind) ++count;
        return count;
    }
    void TapHud(const std::string& name) {
        auto* view = Engine::SceneManager::FindComponent<UI::GameView>();
        ASSERT_NE(view, nullptr);
        Engine::SceneObject* control = FindByName(view->Owner(), name);
        ASSERT_NE(control, nullptr);
        TapControl(*control, [] { Step(); });
    }
    void PressKey(const char* key) {
        Engine::Input::QueueKey(key, true);
        Step();
        Engine::Input::QueueKey(key, false);
        Step();
    }
};

// Pause tapped, then Space or Return: the key went to the selected pause button behind the popup and opened
// a second one; leaving through the top popup unloaded the game mode while the one beneath stayed, and its
// buttons called into the destroyed mode.
TEST_F(SessionLifetimeTest, KeysUnderThePausePopupOpenNoSecondOneAndItsQuitLeavesNothingBehind) {
    StartLevelFromHub();
    ASSERT_TRUE(StepUntilIdle());
    TapHud("Pause");
    ASSERT_EQ(OpenPopups("Pause"), 1);
    PressKey("Space");
    PressKey("Return");
    EXPECT_EQ(OpenPopups("Pause"), 1);
    // A second open of the pause view itself shows the open one.
    Game()->OnGameViewWantsPause();
    EXPECT_EQ(OpenPopups("Pause"), 1);

    ASSERT_TRUE(SessionPopups::PauseQuit());
    ASSERT_TRUE(SessionPopups::Confirm());
    ASSERT_TRUE(StepUntilPopup("Hub"));
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(OpenPopups("Pause"), 0);
}

// What a view is handed by the game mode reaches the mode only while it lives: the pause panel's Win kept
// after the level was left does nothing (it used to call into the freed mode).
TEST_F(SessionLifetimeTest, ThePausePanelsActionsDoNothingOnceTheGameModeIsGone) {
    StartLevelFromHub();
    Game()->OnGameViewWantsPause();
    UI::PauseView* pause = SessionPopups::Open<UI::PauseView>();
    ASSERT_NE(pause, nullptr);
    const std::vector<std::function<void()>> actions = {pause->OnWantsWin, pause->OnWantsLose, pause->OnWantsQuit};
    ASSERT_TRUE(SessionPopups::PauseQuit());
    ASSERT_TRUE(SessionPopups::Confirm());
    ASSERT_TRUE(StepUntilPopup("Hub"));
    ASSERT_EQ(Game(), nullptr);
    const int completed = Data::ProgressionData::LevelNumber();
    for (const auto& action : actions)
        if (action) action();
    Step(120);
    EXPECT_FALSE(SessionPopups::LevelCompleteOpen());
    EXPECT_EQ(SessionPopups::Open<UI::GameQuitConfirmationView>(), nullptr);
    EXPECT_EQ(Data::ProgressionData::LevelNumber(), completed);
}

// Two presses of the set-up's Play a few frames apart started two sessions and took two lives.
TEST_F(SessionLifetimeTest, TwoQuickPressesOfPlayStartOneLevelAndTakeOneLife) {
    int created = 0;
    GameSessionHandler::OnSessionCreated.Add([&](GameMode&) { ++created; });
    Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
    ASSERT_TRUE(Find("Hub")->Press("Play"));
    ASSERT_TRUE(PressSetup("Play"));
    Step(3);
    ASSERT_NE(SetupView(), nullptr);
    PressSetup("Play");
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    Step(60);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Engine::SceneManager::FindComponents<MainGameMode>(true).size(), 1u);
    // Nor does a start while the level is being played.
    DefaultTransitionHandler* handler = Engine::SceneManager::FindComponent<DefaultTransitionHandler>(true);
    ASSERT_NE(handler, nullptr);
    handler->TransitionToGame(Game()->GameContents);
    Step(120);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Lives(), 4);
}

} // namespace
} // namespace Velmora::Tests
