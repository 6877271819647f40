/*
 * Brings up a session that tests can play from the hub, and takes it down again. SetUp clears the
 * static state, installs the views, build configuration and levels, and only then loads the data,
 * registers the services and builds the session. Tests drive it by pressing popups and stepping
 * frames, and read the outcome through scene lookups, the life count and the recorded analytics.
 * The step helpers give up after a number of frames and return false, so their result has to be
 * checked.
 */
#pragma once
#include <string>
#include <vector>

#include "Code/App/SessionSetup.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Build/BuildSettings.h"
#include "Code/Data/LivesData.h"
#include "Code/Game/Card/Model/RankCardModel.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/Game/GameMode/SessionInputScope.h"
#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
#include "Code/Game/GameMode/Table/ModelTableDriver.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/UI/Views/Temporary/TemporaryPopupView.h"
#include "Code/UI/Views/Temporary/TemporarySessionViews.h"
#include "Engine/Core/Scene.h"
#include "Engine/Platform/Services/AnalyticsStandIn.h"
#include "Tests/Code/Data/DataTestFixture.h"

namespace Velmora::Tests {

// The level road in-process: real data sources over an in-memory store, the session handler with its
// default transition handler, the model table and the temporary views, stepped frame by frame.
class SessionFixture : public DataFixture {
protected:
    using Popup = UI::Temporary::TemporaryPopupView;

    void SetUp() override {
        DataFixture::SetUp();
        // These singletons outlive a single test, so they are cleared before anything is built on
        // them. Clearing the analytics record here also means that Logged sees only what came
        // after this point.
        Services::AnalyticsManager::ResetForTests();
        Engine::AnalyticsStandIn::Instance().ResetForTests();
        Game::GameSessionHandler::ResetForTests();
        Game::ISessionViews::SetCurrent(std::make_unique<UI::Temporary::TemporarySessionViews>(false));
        Build::BuildSettings::SetActiveConfig(
            std::make_shared<Build::BuildConfig>("Test", Build::BuildConfigIdentifier::Development));
        // Goes in before LoadAll, so the data is loaded with the fixture's small level set in
        // place. MakeSessionLevels is virtual and called from SetUp rather than a constructor, so
        // a derived fixture's override is the one that runs.
        Data::LevelProvider::SetDatabasesForTests(MakeSessionLevels(), MakeDatabase("B", 5));
        LoadAll();
        Engine::SceneObject::Create("analytics")->AddComponent<Services::AnalyticsManager>();
        RegisterViews();
        RegisterSessionServices();
        BuildViewRoot();
        BuildGameSession();
        Game::GameSessionHandler::Initialize(nullptr);
        Step();
    }
    void TearDown() override {
        // The session handler is reset first, while the views and the build configuration are
        // still there; the data sources under them go last.
        Game::GameSessionHandler::ResetForTests();
        Game::ISessionViews::SetCurrent(nullptr);
        Services::AnalyticsManager::ResetForTests();
        Build::BuildSettings::ResetForTests();
        DataFixture::TearDown();
    }

    static std::shared_ptr<const Data::Card::CardModel> Rank(Game::CardRank rank, Game::CardSuit suit, float x = 0) {
        // Cards differ only in x, and y is fixed at 0.5. The rack cards below leave x at its
        // default of 0.
        auto card = std::make_shared<Data::Card::RankCardModel>(Game::CardFace::From(suit, rank));
        card->SetPosition({x, 0.5f});
        return card;
    }
    // Ten copies of one level: board 5, 6, 7 of hearts side by side; rack 4 of clubs, king of spades.
    virtual std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() {
        using Game::CardRank;
        using Game::CardSuit;
        auto db = std::make_shared<Velmora::LevelDatabase>("SessionLevels");
        for (int i = 1; i <= 10; ++i) {
            // With the Four on top, the Five, Six and Seven clear in that order without another
            // draw. Drawing the King too early leaves a dead end: after the Five is cleared,
            // neither the Six nor the Seven fits on it.
            auto level = Data::LevelDataObject::Create(
                {Rank(CardRank::Five, CardSuit::Hearts, -2), Rank(CardRank::Six, CardSuit::Hearts, 0),
                 Rank(CardRank::Seven, CardSuit::Hearts, 2)},
                {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades)});
            level->SetName("S" + std::to_string(i));
            level->SetStarThresholds({200, 300, 1000});
            db->AddLevel(level);
        }
        return db;
    }

    // Searched anew at each call, and null while no session is in the scene. Waits therefore test
    // Game() before they use it, and the pointer should not be kept past the end of a session.
    static Game::MainGameMode* Game() { return Engine::SceneManager::FindComponent<Game::MainGameMode>(true); }
    static Game::ModelTableDriver* Table() { return Engine::SceneManager::FindComponent<Game::ModelTableDriver>(true); }
    static Popup* Find(const std::string& kind) { return Popup::Find(kind); }
    static int Lives() { return Data::DataSource::OfType<Data::LivesData>().Lives(); }

    // Opens the hub, presses Play there and on the level set-up, and steps until the level is playable.
    void StartLevelFromHub() {
        // No frame is stepped between opening the hub and the two presses, so each popup must be
        // findable as soon as it is opened. Find returns a pointer that is used unchecked here.
        Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
        ASSERT_TRUE(Find("Hub")->Press("Play"));
        ASSERT_TRUE(Find("LevelSetup")->Press("Play"));
        ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    }
    bool StepUntilPopup(const std::string& kind, int frames = 600) {
        return StepUntil([&] { return Find(kind) != nullptr; }, frames);
    }
    static std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> names;
        for (const auto& record : Engine::AnalyticsStandIn::Instance().Recent()) names.push_back(record.name);
        return names;
    }
    static bool Logged(const std::string& name) {
        // True from the first match on, so it shows that an event was recorded at least once, not
        // how many times. Counting needs AnalyticsNames.
        for (const auto& n : AnalyticsNames())
            if (n == name) return true;
        return false;
    }
};

} // namespace Velmora::Tests
