#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Code/Build/BuildSettings.h"
#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigException.h"
#include "Code/Config/ProductResolver.h"
#include "Code/Config/PromotionsConfig.h"
#include "Code/Config/ShopConfig.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Promotion/PromotionsData.h"
#include "Code/Service/ServiceSettings.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Assets/BoundedJson.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Services/NotificationStandIn.h"
#include "Tests/Support/TempFolder.h"

using namespace Velmora;
using Engine::Log;
namespace fs = std::filesystem;

namespace {
// Deep enough to overflow the stack of any walk that recurses once per level.
const std::string DEEP = std::string(300000, '[') + std::string(300000, ']');
const std::string DEPTH_ERROR = "nested deeper than 64 levels";

// The text of what `read` threw or logged, for the reader's failure to be checked as one string.
std::string Failure(const std::function<void()>& read) {
    Log::ClearCaptured();
    try {
        read();
    } catch (const std::exception& e) {
        return e.what();
    }
    std::string logged;
    for (const auto& entry : Log::Captured())
        if (entry.level != Engine::LogLevel::Information) logged += entry.text + "\n";
    return logged;
}
} // namespace

// Every reader of packaged or saved JSON goes through the one bounded reader, so none of them walks a
// document nested deeper than it allows: each refuses the same deep text with the same reason, through its
// own failure path (a set-up error, a logged fallback, or an error result).
TEST(JsonBounds, EveryReaderRefusesADocumentNestedTooDeep) {
    Testing::TempFolder folder;
    std::ofstream(folder.Path() / "BuildSettings.json") << DEEP;
    std::ofstream(folder.Path() / "notifications.json") << DEEP;
    std::ofstream(folder.Path() / "Deep.json") << DEEP;

    const struct {
        const char* reader;
        std::function<void()> read;
    } readers[] = {
        {"product catalogue", [] { Velmora::Config::ProductResolver::LoadAllProducts(DEEP); }},
        {"shop configuration", [] { Velmora::Config::ShopConfig::FromJson(DEEP, "config/shop.json"); }},
        {"promotions configuration",
         [] { Velmora::Config::PromotionsConfig::FromJson(DEEP, "config/promos.json", [] { return Engine::DateTime(); }); }},
        {"level database", [] { Data::LevelDatabaseSerializer::FromText(DEEP, "Deep"); }},
        {"configuration asset",
         [&] {
             Engine::AssetRoot::SetRoot(folder.Path().string());
             struct Reset {
                 ~Reset() { Engine::AssetRoot::Reset(); }
             } reset;
             Velmora::Config::ConfigAsset::Load("Deep", "HourlyRewardConfig");
         }},
        {"build settings",
         [&] {
             Engine::AssetRoot::SetRoot(folder.Path().string());
             Build::BuildSettings::ResetForTests();
             try {
                 Build::BuildSettings::Instance();
             } catch (const std::exception&) {
             }
             Engine::AssetRoot::Reset();
             Build::BuildSettings::ResetForTests();
         }},
        {"service settings",
         [] {
             Services::ServiceSettings settings;
             EXPECT_FALSE(Services::ServiceSettings::FromJson(DEEP, settings));
         }},
        {"saved promotions",
         [] {
             std::vector<Data::Promotions::PromotionsData::Entry> entries;
             std::string error;
             EXPECT_FALSE(Data::Promotions::PromotionsData::FromJson(DEEP, entries, error));
             throw std::runtime_error(error);
         }},
        {"notification schedule",
         [&] {
             Engine::NotificationStandIn::Instance().ResetForTests();
             Engine::NotificationStandIn::Instance().SetFolder(folder.Path().string());
             EXPECT_TRUE(Engine::NotificationStandIn::Instance().Scheduled().empty());
             Engine::NotificationStandIn::Instance().ResetForTests();
         }},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.reader);
        EXPECT_NE(Failure(r.read).find(DEPTH_ERROR), std::string::npos) << Failure(r.read);
    }
}

TEST(JsonBounds, ConfigurationAndLevelFilesHaveASizeLimit) {
    const std::string huge = "[" + std::string(Engine::BoundedJson::MAX_BYTES, ' ') + "]";
    EXPECT_EQ(Failure([&] { Velmora::Config::ProductResolver::LoadAllProducts(huge); }),
              "config/products.json: larger than 16777216 bytes");

    // A packaged database beyond the limit is refused before it is read.
    Testing::TempFolder folder;
    fs::create_directories(folder.Path() / "LevelDatabases");
    std::ofstream(folder.Path() / "LevelDatabases" / "Huge.json") << huge;
    EXPECT_EQ(Failure([&] { Data::LevelDatabaseSerializer::LoadAsset(folder.Path(), "LevelDatabases/Huge"); }),
              "no LevelDatabase found at path LevelDatabases/Huge");
    EXPECT_TRUE(Log::Contains("[LevelDatabase] failed to read LevelDatabases/Huge.json: larger than 16777216 bytes",
                              Engine::LogLevel::Error));
}
