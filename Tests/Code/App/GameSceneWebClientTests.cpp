/*
 * Loads the game scene twice with the web client enabled in a temporary asset folder, and counts
 * the requests on a fake transport. The fixture puts preferences, ports, transport and settings in
 * place before a scene is loaded, and TearDown resets the shared state for the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "Code/App/GameScenes.h"
#include "Code/Service/Modules/Hovrand/HovrandManager.h"
#include "Code/Utility/NetworkUtility.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Core/Scene.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/StartupFakes.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Tests {
namespace {

// Completes inside Send with a default result, so no network is used and no callback is left
// waiting; the URL is recorded first.
struct CountingTransport : Services::IHttpTransport {
    std::vector<std::string> urls;
    void Send(const Services::HttpTransportRequest& r, std::function<void(const Services::HttpTransportResult&)> done) override {
        urls.push_back(r.url);
        done(Services::HttpTransportResult{});
    }
};

// The game scene as the program builds it, over packaged settings that switch the maker's web client on.
class GameSceneWebClientTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Prefs::OpenInMemory();
        NetworkUtility::SetOfflineOverride(true);
        RegisterGameScenes();
        ResetStartupPorts();
        Services::HovrandManager::ResetForTests();
        Services::HovrandManager::SetTransport(&transport);
        std::filesystem::create_directories(assets.Path() / "config");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the asset root is set.
        std::ofstream(assets.File("config/services.json"))
            << R"({"hovrand": {"enabled": true, "baseUrl": "https://maker.example/"}})";
        ASSERT_TRUE(Engine::AssetRoot::SetRoot(assets.Path().string()));
    }
    // Runs before the fixture's members are destroyed, so the asset root and the manager are reset
    // while the folder and the transport they were given still exist.
    void TearDown() override {
        Engine::AssetRoot::Reset();
        Services::HovrandManager::ResetForTests();
        EngineFixture::TearDown();
        ResetStartupPorts();
        NetworkUtility::SetOfflineOverride(std::nullopt);
    }
    Testing::TempFolder assets;
    CountingTransport transport;
};

// A reload of the game scene (the editor's quick play) kept the first client and sent nothing more.
TEST_F(GameSceneWebClientTest, EveryLoadOfTheGameSceneSendsItsOwnRequestAndOneClientSurvives) {
    ASSERT_NE(Engine::SceneManager::Load(GAME_SCENE), nullptr);
    Step(3);
    ASSERT_EQ(transport.urls.size(), 1u);
    EXPECT_EQ(transport.urls[0], "https://maker.example/bumbleskip/metadata/set");
    Services::HovrandManager* first = Services::HovrandManager::Instance();
    ASSERT_NE(first, nullptr);
    // The second load must raise the count from 1 to 2 while the instance pointer stays the same.
    // The search for components then shows that no duplicate client remains beside the first.
    ASSERT_NE(Engine::SceneManager::Load(GAME_SCENE), nullptr);
    Step(3);
    EXPECT_EQ(transport.urls.size(), 2u);
    EXPECT_EQ(Services::HovrandManager::Instance(), first);
    EXPECT_EQ(Engine::SceneManager::FindComponents<Services::HovrandManager>(true).size(), 1u);
}

} // namespace
} // namespace Velmora::Tests
