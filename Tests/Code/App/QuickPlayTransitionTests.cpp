// The level editor's quick play on the game side: the handler that plays the edited level and takes it back.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "Code/App/QuickPlayEditorTransitionHandler.h"
#include "Code/App/QuickPlayStartup.h"
#include "Code/UI/Views/EditorOnly/QuickPlayEditorTransitionControlView.h"
#include "Code/UI/Views/PauseView.h"
#include "Code/UI/Views/TransitionView.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Tests {
namespace {

using ControlView = UI::QuickPlayEditorTransitionControlView;

class QuickPlayTransitionTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        RegisterQuickPlay();
        UI::UIViewController::ViewController().AddViewTemplate(UI::UIViewController::ViewTemplate::Of<ControlView>());
    }
    void TearDown() override {
        LevelEditor::IQuickPlayTransitionFactory::SetCurrent(nullptr);
        IQuickPlayStartup::SetCurrent(nullptr);
        SessionFixture::TearDown();
    }
    static QuickPlayEditorTransitionHandler* MakeHandler(int levelNumber) {
        auto level = std::const_pointer_cast<Data::LevelDataObject>(Data::LevelProvider::FetchMainLevelByIndex(2));
        return dynamic_cast<QuickPlayEditorTransitionHandler*>(
            LevelEditor::IQuickPlayTransitionFactory::Current()->Create(level, levelNumber));
    }
    static size_t ControlViews() {
        size_t n = 0;
        for (auto* view : Engine::SceneManager::FindComponents<ControlView>(true)) n += view->Closing() ? 0 : 1;
        return n;
    }
};

TEST_F(QuickPlayTransitionTest, TheStartUpPlaysTheCarriedLevelAtOnceWithoutALifeAndOneControlAcrossRetries) {
    ASSERT_FALSE(IQuickPlayStartup::Current()->Pending());
    QuickPlayEditorTransitionHandler* handler = MakeHandler(7);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->Owner().Name(), "[temp] QuickPlayTransition (S3)");
    ASSERT_TRUE(IQuickPlayStartup::Current()->Pending());
    ASSERT_TRUE(IQuickPlayStartup::Current()->Begin(nullptr));
    // No curtain: the game mode exists in the same frame, on the handler's own test contents.
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(UI::TransitionView::Transitioning());
    EXPECT_EQ(Game()->GameContents, handler->TestContents());
    EXPECT_EQ(Game()->GameContents->LevelNumber, 7);
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    EXPECT_TRUE(Logged("level_started"));
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(ControlViews(), 1u);

    // A loss offers the quick retry; its restart comes back to the handler with the attempt counted.
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::Tap<UI::PauseView>("DebugLoseButton"));
    ASSERT_TRUE(StepUntilRetry());
    ASSERT_TRUE(PressRetry("Play"));
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    EXPECT_EQ(Game()->GameContents, handler->TestContents());
    EXPECT_EQ(handler->TestContents()->Retry.Attempts, 1);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(ControlViews(), 1u);
}

TEST_F(QuickPlayTransitionTest, TheControlTakesTheHandlerIntoTheEditorSceneAndUnloadsTheLevel) {
    int editorLoads = 0;
    Engine::SceneManager::Register(QuickPlayEditorTransitionHandler::SCENE_NAME_EDIT, [&](Engine::Scene&) { ++editorLoads; });
    QuickPlayEditorTransitionHandler* handler = MakeHandler(1);
    ASSERT_TRUE(IQuickPlayStartup::Current()->Begin(nullptr));
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    Engine::Handle<QuickPlayEditorTransitionHandler> carried(handler);
    ASSERT_TRUE(SessionPopups::Tap<ControlView>("ReturnToEditorButton"));
    // Twice: the second press meets a return already under way.
    if (auto* view = SessionPopups::Open<ControlView>()) view->UIEvent_OnReturnToEditorButtonPress();
    Step(3);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(ControlViews(), 0u);
    EXPECT_EQ(editorLoads, 1);
    ASSERT_TRUE(carried);
    Engine::Scene* editor = Engine::SceneManager::Find(QuickPlayEditorTransitionHandler::SCENE_NAME_EDIT);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(carried->Owner().GetScene(), editor);
    // Back in the editor nothing waits to be played by a game scene's start-up.
    EXPECT_FALSE(carried->Returning());
}

TEST_F(QuickPlayTransitionTest, NoLevelOrNoTestContentsRefusesWithItsMessage) {
    Game::GameModeContents empty(nullptr);
    try {
        QuickPlayEditorTransitionHandler::Create(empty);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "can't create QuickPlayEditorTransitionHandler without a valid LevelDataObject instance");
    }
    auto* bare = Engine::SceneObject::Create("bare")->AddComponent<QuickPlayEditorTransitionHandler>();
    try {
        bare->TransitionToGame(nullptr);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "can't transition to testing level as m_TestContents hasn't been assigned");
    }
    EXPECT_EQ(Game(), nullptr);
    // A handler with nothing to play is not a quick play waiting for the start-up.
    EXPECT_FALSE(IQuickPlayStartup::Current()->Pending());
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The real program from an empty data folder: the editor steps to level 2, plays it (F5), and the control's
// button brings it back, twice. The game scene's start-up never waits on the privacy gate or the landing
// screen and opens no hub; the editor comes back with the same level each time.
TEST(QuickPlayRoundTripTest, TheEditedLevelGoesToTheGameAndBackTwice) {
    Testing::TempFolder folder;
    std::ofstream(folder.File("quickplay.script")) << "40 key PageDown\n50 key PageDown\n70 key F5\n"
                                                      "400 screenshot game1.png\n420 tap 540 1854\n"
                                                      "500 key F5\n900 screenshot game2.png\n920 tap 540 1854\n";
    ASSERT_EQ(Testing::RunHeadlessProgram(folder, "--build development --scene editor --frames 1000 --script " +
                                                      folder.File("quickplay.script"), folder.File("run.log")), 0);
    const std::string log = Testing::ReadAll(folder.File("run.log"));
    EXPECT_EQ(Count(log, "[QuickPlay] playing 'Level 002' as level 1, attempt 1"), 2);
    EXPECT_EQ(Count(log, "name: level_started"), 2);
    EXPECT_EQ(Count(log, "quick play: the level starts in place of the hub"), 2);
    EXPECT_EQ(Count(log, "[LevelEditor] back from quick play with 'Level 002'"), 2);
    EXPECT_EQ(Count(log, "[error]"), 0) << log;
    // Neither the gate nor the first launch counts as passed: a normal start still shows them.
    const std::string previous = Engine::Prefs::CurrentPath();
    Engine::Prefs::Open(folder.File("data") + "/" + Engine::Prefs::FILE_NAME);
    EXPECT_NE(Engine::Prefs::GetString("PTAG_FirstLaunch"), "Reached");
    EXPECT_NE(Engine::Prefs::GetString("PTAG_PrivacyPolicyAccepted"), "Reached");
    Engine::Prefs::Close();
    if (previous.empty() || previous == ":memory:") Engine::Prefs::OpenInMemory();
    else Engine::Prefs::Open(previous);
}

// A won quick play runs the whole win path into the game scene's hub and its next level set-up; the
// control still stands over them and brings the level back to the editor.
TEST(QuickPlayRoundTripTest, AWonLevelReturnsFromTheHubItEndsOn) {
    Testing::TempFolder folder;
    std::ofstream(folder.File("win.script")) << "40 key PageDown\n70 key F5\n420 tap 934 138\n460 tap 390 1435\n"
                                                "1800 tap 540 1122\n1805 tap 540 1700\n2500 tap 540 1854\n";
    ASSERT_EQ(Testing::RunHeadlessProgram(folder, "--build development --scene editor --frames 2600 --script " + folder.File("win.script"),
                                          folder.File("run.log")), 0);
    const std::string log = Testing::ReadAll(folder.File("run.log"));
    EXPECT_EQ(Count(log, "name: level_completed"), 1);
    EXPECT_EQ(Count(log, "[LevelEditor] back from quick play with 'Level 001'"), 1);
}

} // namespace
} // namespace Velmora::Tests
