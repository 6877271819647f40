/*
 * Checks how GameSessionHandler registers itself, creates and unloads games, and starts
 * transitions, mostly through its static calls. Each test runs on the scene built by
 * SessionFixture and wraps a level in a shared GameModeContents, which is handed over by pointer
 * and compared afterwards. Listeners added to the session events copy what they see into locals,
 * so a test can tell what was already true when the event was raised. The failure cases expect
 * exceptions and no created event.
 */
#include <gtest/gtest.h>

#include "Code/Game/GameMode/GameSessionInitialisationRoutine.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;

// A concrete handler that exists so that a lookup by its type finds nothing in the scene. The map
// is a member because ExitTransitionLookup returns a reference that must outlive the call.
class OtherTransitionHandler : public GameTransitionHandler {
public:
    // A call that names the mode type explicitly can only select this template, since the override
    // below takes no type argument.
    template <class T>
    void TransitionToGame(std::shared_ptr<GameModeContents>) {}
    void TransitionToGame(std::shared_ptr<GameModeContents>) override {}
    const ExitTransitionMap& ExitTransitionLookup() const override { return m_Map; }
    ExitTransitionMap m_Map;
};

using GameSessionHandlerTest = SessionFixture;

TEST_F(GameSessionHandlerTest, TheFirstInstanceStaysRegistered) {
    GameSessionHandler* first = GameSessionHandler::Instance();
    ASSERT_NE(first, nullptr);
    Engine::SceneObject::Create("second")->AddComponent<GameSessionHandler>();
    EXPECT_EQ(GameSessionHandler::Instance(), first);
    EXPECT_TRUE(Engine::Log::Contains("There should only be one instance of a GameSessionHandler at once"));
}

// A type of its own that adds nothing: it satisfies whatever needs a MainGameMode, yet a template
// lookup by exact type misses it.
class UnregisteredGameMode : public MainGameMode {};

TEST_F(GameSessionHandlerTest, MissingHandlersAndTemplatesThrowWithTheirNames) {
    auto contents = std::make_shared<GameModeContents>(Data::LevelProvider::FetchLevelByNumber(1));
    // Caught by hand rather than with EXPECT_THROW because the message text, which names the
    // missing type, is compared too.
    try {
        GameSessionHandler::TransitionToGame<OtherTransitionHandler, MainGameMode>(contents);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "no TransitionHandler of type OtherTransitionHandler found as child of GameModeController..");
    }
    int created = 0;
    GameSessionHandler::OnSessionCreated.Add([&](GameMode&) { ++created; });
    // A mode whose template nobody registered (the side-scrolling one has its own now).
    EXPECT_THROW(GameSessionHandler::CreateGame<UnregisteredGameMode>(contents), std::runtime_error);
    EXPECT_EQ(created, 0);
    // A contents record without a level creates nothing.
    auto* routine = Routine::Create<GameSessionInitialisationRoutine>();
    MainGameMode* game = nullptr;
    auto empty = std::make_shared<GameModeContents>(nullptr);
    EXPECT_THROW(routine->Initialise<MainGameMode>(empty, game), std::runtime_error);
    // The failed Initialise leaves the routine unusable: Begin refuses with a logic_error, and the
    // output pointer keeps its null.
    EXPECT_THROW(routine->Begin(), std::logic_error);
    EXPECT_EQ(game, nullptr);
}

TEST_F(GameSessionHandlerTest, CreateGameSetsTheContentsBeforeTheCreatedEvent) {
    auto contents = std::make_shared<GameModeContents>(Data::LevelProvider::FetchLevelByNumber(1));
    contents->LevelNumber = 1;
    std::shared_ptr<GameModeContents> seen;
    // Starts as true so that the EXPECT_FALSE below also proves the listener ran. At the event the
    // provider is still null; it is set by the time CreateGame returns.
    bool hadScreen = true;
    GameSessionHandler::OnSessionCreated.Add([&](GameMode& game) {
        seen = game.GameContents;
        hadScreen = game.ContinuationCostProvider() != nullptr;
    });
    MainGameMode* game = GameSessionHandler::CreateGame<MainGameMode>(contents);
    EXPECT_EQ(seen, contents); // the very object
    EXPECT_FALSE(hadScreen);
    ASSERT_NE(game->ContinuationCostProvider(), nullptr);
    int unloaded = 0;
    GameSessionHandler::OnSessionUnloaded.Add([&](GameMode&) { ++unloaded; });
    GameSessionHandler::Instance()->UnloadGame(*game);
    // The event is raised inside UnloadGame, but the game is only expected to be gone from the
    // scene after the next step.
    EXPECT_EQ(unloaded, 1);
    Step();
    EXPECT_EQ(Game(), nullptr);
}

TEST_F(GameSessionHandlerTest, ABonusLevelPlaysInTheEndOfContentContext) {
    // Progress at the last index is what makes the active analytics context end_of_content; the
    // contents record itself still says main.
    Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(Data::LevelProvider::MaxLevelIndex());
    auto contents = std::make_shared<GameModeContents>(Data::LevelProvider::FetchLevelByNumber(1));
    GameSessionHandler::TransitionToGame<DefaultTransitionHandler>(LevelType::Standard, contents);
    EXPECT_EQ(Services::AnalyticsManager::ActiveContext(), Services::GameSessionContext::end_of_content);
    EXPECT_EQ(contents->LevelContext, Services::GameSessionContext::main);
}

} // namespace
} // namespace Velmora::Tests
