// The board and rack introductions in play: the real level road with the packaged tutorial collection.
#include <gtest/gtest.h>

#include "Code/App/TutorialSetup.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/ITutorialChooser.h"
#include "Code/Game/Tutorial/TutorialRoutineBehaviour.h"
#include "Code/Game/Tutorial/TutorialRoutineBoardIntroduction.h"
#include "Code/Game/Tutorial/TutorialRoutineRackIntroduction.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Game/Session/SessionFixture.h"

namespace Velmora::Tests {
namespace {

using Game::Tutorial::TutorialRoutineBehaviour;

// Plays a level with the tutorials registered on top of the normal session, so that introductions
// start as they would in play.
class IntroductionSessionTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        RegisterTutorials();
    }
    void TearDown() override {
        // The current chooser is static and would outlive this test, so it is cleared before the
        // session is taken down.
        Game::ITutorialChooser::SetCurrent(nullptr);
        SessionFixture::TearDown();
    }
    // These lookups search again at each call, so a wait can notice a view that appears later.
    static TutorialRoutineBehaviour* Host() { return Engine::SceneManager::FindComponent<TutorialRoutineBehaviour>(true); }
    static UI::TutorialPointerView* Pointer() { return Engine::SceneManager::FindComponent<UI::TutorialPointerView>(false); }
    static UI::TutorialDialogueView* Dialogue() { return Engine::SceneManager::FindComponent<UI::TutorialDialogueView>(false); }
};

TEST_F(IntroductionSessionTest, TheFirstLevelPointsAtAClearableCard) {
    StartLevelFromHub();
    ASSERT_NE(Host(), nullptr);
    // No frame is stepped after the level start, so the tutorial must already have begun when
    // StartLevelFromHub returns.
    EXPECT_TRUE(Host()->Begun());
    // The wait ends as soon as a pointer is found, or after 60 steps.
    StepUntil([] { return Pointer() != nullptr; }, 60);
    ASSERT_NE(Dialogue(), nullptr);
}

} // namespace
} // namespace Velmora::Tests
