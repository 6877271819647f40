// The onboarding's first level: no curtain of its own, no life taken, the default end.
#include <gtest/gtest.h>

#include "Code/Game/GameMode/Transitions/OnboardTransitionHandler.h"
#include "Code/UI/Views/PauseView.h"
#include "Code/Data/ProgressionData.h"
#include "Code/UI/Views/TransitionView.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"

namespace Velmora::Tests {
namespace {

class OnboardTransitionTest : public SessionFixture {
protected:
    static void StartOnboardingLevel() {
        auto contents = std::make_shared<Game::GameModeContents>(Data::LevelProvider::FetchMainLevelByIndex(0));
        contents->LevelNumber = 1;
        Game::GameSessionHandler::TransitionToGame<Game::OnboardTransitionHandler, Game::MainGameMode>(contents);
    }
};

TEST_F(OnboardTransitionTest, TheLevelStartsAtOnceWithoutACurtainOrALifeAndAWinKeepsLivesAtFive) {
    ASSERT_EQ(Lives(), 5);
    StartOnboardingLevel();
    // The game mode exists in the same frame: nothing waits for a curtain to cover the screen.
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(UI::TransitionView::Transitioning());
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    EXPECT_TRUE(Logged("level_started"));
    EXPECT_EQ(Lives(), 5);
    // The default end: a win advances the level and gives a life back, which stays capped at five.
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::Tap<UI::PauseView>("DebugWinButton"));
    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 600));
    EXPECT_TRUE(Logged("level_completed"));
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Data::DataSource::OfType<Data::ProgressionData>().MainLevelIndex(), 1);
}

TEST_F(OnboardTransitionTest, ALevelStartFromTheHubStillGoesToTheDefaultHandler) {
    // The onboarding handler is a default handler too: a start asked of the default handler must not reach it.
    StartLevelFromHub();
    EXPECT_EQ(Lives(), 4);
}

} // namespace
} // namespace Velmora::Tests
