#include <gtest/gtest.h>

#include "Code/UI/Views/HubView.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Support/SessionSceneWithHub.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;

// The road through the hub view itself: its play button opens the level set-up, and a won level brings
// the hub back with the results, whose level transition offers the next level.
class HubRoadTest : public SessionFixture {
protected:
    static UI::HubView* Hub() { return Engine::SceneManager::FindComponent<UI::HubView>(false); }

    // The game scene with the hub's template, as the application builds it, then level 1 won from the hub.
    void WinTheFirstLevelFromTheHub() {
        BuildSessionSceneWithHub();
        Step();
        Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
        ASSERT_TRUE(StepUntil([] { return Hub() != nullptr && Hub()->Settled(); }, 120));
        Hub()->UIEvent_OnPlayButtonPress();
        ASSERT_TRUE(StepUntilSetup(10));
        PressSetup("Play");
        ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
        while (ClearOne()) {
        }
        ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 60));
        SessionPopups::CollectRackup();
        ASSERT_TRUE(StepUntil([] { return Hub() != nullptr; }, 600));
    }
};

TEST_F(HubRoadTest, AWinReturnsToTheHubViewWhichOffersTheNextLevel) {
    // The scene again, now with the hub's template in the view list.
    BuildSessionSceneWithHub();
    Step();
    Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
    ASSERT_TRUE(StepUntil([] { return Hub() != nullptr; }, 120));
    Step(60); // the hub settles before it takes input
    Hub()->UIEvent_OnPlayButtonPress();
    ASSERT_TRUE(StepUntilSetup(10));
    PressSetup("Play");
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    EXPECT_EQ(Hub(), nullptr);
    while (ClearOne()) {
    }
    EXPECT_EQ(Table()->BoardCount(), 0);
    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 60));
    SessionPopups::CollectRackup();
    ASSERT_TRUE(StepUntil([] { return Hub() != nullptr; }, 600));
    // The play button's level animation and the star deposit play out first.
    ASSERT_TRUE(StepUntilSetup(900));
    EXPECT_FALSE(Engine::Log::Contains("did not complete within"));
    EXPECT_EQ(SetupView()->m_HeaderLabel.Get()->Text(), "Level 2");
    EXPECT_EQ(Game(), nullptr);
}

TEST_F(HubRoadTest, RestingOnTheAutoOpenedSetupHoldsTheQueueUntilItClosesAndAPlayPressLeavesIt) {
    WinTheFirstLevelFromTheHub();
    ASSERT_TRUE(StepUntilSetup(900));
    UI::HubView* hub = Hub();
    UI::LevelSetupView* setup = SetupView();
    Step(60 * 60); // a minute on the set-up
    EXPECT_FALSE(Engine::Log::Contains("did not complete within"));
    EXPECT_FALSE(Engine::Log::Contains("[HubView] settlement routine"));
    EXPECT_EQ(SetupView(), setup);
    EXPECT_FALSE(hub->Settled());
    // A play press while the set-up is open does nothing: the same set-up stays, none is added.
    hub->UIEvent_OnPlayButtonPress();
    Step(2);
    EXPECT_EQ(SetupView(), setup);
    // Closing it lets the queue go on: the hub settles and takes input.
    ASSERT_TRUE(PressButton(setup, "Close"));
    ASSERT_TRUE(StepUntil([hub] { return hub->Settled(); }, 60));
    EXPECT_EQ(SetupView(), nullptr);
    hub->UIEvent_OnPlayButtonPress();
    Step();
    EXPECT_NE(SetupView(), nullptr);
}

} // namespace
} // namespace Velmora::Tests
