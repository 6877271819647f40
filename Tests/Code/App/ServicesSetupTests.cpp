/*
 * Runs the game scene offline on the packaged configuration, then starts the purchase service by
 * hand and buys each catalogue product through the simulated store. The fixture clears
 * process-wide singletons around each test and lets the test body begin only once the catalogue
 * has loaded. Purchases answer through callbacks, so the test steps frames until the answer
 * arrives. The outcome is checked twice, in the ids the callbacks report and in the analytics
 * file. A separate test parses the packaged service settings without any scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "Code/App/GameScenes.h"
#include "Code/Build/BuildSettings.h"
#include "Code/Config/ProductResolver.h"
#include "Tests/Support/StartupFakes.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Service/IErrorScreen.h"
#include "Code/Service/Store/IPurchaseFailedScreen.h"
#include "Code/Service/ServiceSettings.h"
#include "Code/Service/ServicesHandler.h"
#include "Code/Service/Store/PurchaseService.h"
#include "Code/Utility/NetworkUtility.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Platform/Services/ServiceStandIns.h"
#include "Engine/Platform/Services/StoreStandIn.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/TempFolder.h"

using namespace Velmora;
using namespace Velmora::Engine;

namespace {

// The game scene as the program builds it, with the packaged settings and catalogue, in a data folder of its
// own. The start-up runs offline (it waits at the privacy gate); the test starts the store itself once the
// catalogue is loaded, as an online start would.
class ServicesSetupTest : public Tests::EngineFixture {
protected:
    Testing::TempFolder folder;
    void SetUp() override {
        EngineFixture::SetUp();
        // Set before the scene loads, so that what the start-up writes goes to this test's folder,
        // where the analytics file is later read.
        Paths::SetDataFolderOverride(folder.Path().string());
        Prefs::OpenInMemory();
        Prefs::DeleteAll();
        // A catalogue left by an earlier test could otherwise satisfy the Loaded() wait below at
        // once.
        Velmora::Config::ProductResolver::Reset();
        Build::BuildSettings::ResetForTests();
        StoreStandIn::Instance().ResetForTests();
        Services::PurchaseService::ResetForTests();
        NetworkUtility::SetOfflineOverride(true);
        Tests::ResetStartupPorts();
        RegisterGameScenes();
        ASSERT_NE(SceneManager::Load(GAME_SCENE), nullptr);
        // A fatal failure here skips the test body, but TearDown still runs and restores the
        // shared state.
        ASSERT_TRUE(StepUntil([] { return Velmora::Config::ProductResolver::Loaded(); }, 600));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Tests::ResetStartupPorts();
        NetworkUtility::SetOfflineOverride(std::nullopt);
        Velmora::Config::ProductResolver::Reset();
        Build::BuildSettings::ResetForTests();
        Services::PurchaseService::ResetForTests();
        Services::IErrorScreen::SetCurrent(nullptr);
        Services::IPurchaseFailedScreen::SetCurrent(nullptr);
        Services::AnalyticsManager::ResetForTests();
        StoreStandIn::Instance().ResetForTests();
        ServiceStandIns::SetDataFolder("");
        Paths::ClearDataFolderOverride();
    }
};

TEST(PackagedServiceSettingsTest, EveryMemberIsOneTheReaderReads) {
    const auto text = AssetRoot::ReadText("config/services.json");
    ASSERT_TRUE(text);
    Services::ServiceSettings settings;
    EXPECT_TRUE(Services::ServiceSettings::FromJson(*text, settings));
    EXPECT_FALSE(settings.hovrandEnabled);
}

// Regression: the packaged settings gave the simulated store no prices, so it listed no product and every
// purchase was refused.
TEST_F(ServicesSetupTest, EveryCatalogueProductIsListedAndCanBeBought) {
    auto* store = Services::ServicesHandler::FetchService<Services::PurchaseService>();
    ASSERT_NE(store, nullptr);
    // The handle is kept because Done() tells only that the coroutine ended; whether it succeeded
    // is asked of Initialised() afterwards.
    auto start = store->StartCoroutine(store->Initialise(nullptr));
    ASSERT_TRUE(StepUntil([&] { return start.Done(); }, 60));
    ASSERT_TRUE(store->Initialised());

    const auto& catalogue = Velmora::Config::ProductResolver::Products();
    ASSERT_FALSE(catalogue.empty());
    // Being a set, it matches the catalogue's size only if each purchase succeeds under a distinct
    // id.
    std::set<std::string> bought;
    for (const auto& product : catalogue) {
        const StoreProduct* listed = nullptr;
        ASSERT_TRUE(store->TryFetchProductWithID(product.BundleID(), listed)) << product.BundleID();
        EXPECT_FALSE(listed->metadata.localizedPriceString.empty()) << product.BundleID();
        bool answered = false;
        store->InitiatePurchase(product.BundleID(), [&](bool success, const std::string& id) {
            // Set on refusal too, so a refused purchase ends the wait promptly and shows up as a
            // missing id in the size check.
            answered = true;
            if (success) bought.insert(id);
        });
        ASSERT_TRUE(StepUntil([&] { return answered; }, 30)) << product.BundleID();
    }
    EXPECT_EQ(bought.size(), catalogue.size());

    // Each purchase reached analytics and attribution through the stand-ins' files.
    std::ifstream analytics(folder.File("analytics.jsonl"));
    int completed = 0;
    // Each matching line adds one: three products need three such lines. A file that can't be
    // opened yields zero, which fails against the non-empty catalogue.
    for (std::string line; std::getline(analytics, line);)
        completed += line.find("\"purchase_completed\"") != std::string::npos;
    EXPECT_EQ(completed, static_cast<int>(catalogue.size()));
}

} // namespace
