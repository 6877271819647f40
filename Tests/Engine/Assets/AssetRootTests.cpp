/*
 * Checks how asset paths are turned into files below a single static root folder. The fixture
 * points the root at the test data and resets it afterwards; the link and discovery tests arrange
 * their own root. Reading, JSON loading and listing are each tried with ordinary paths and with
 * paths that would lead outside. Refusals show up as empty results instead of exceptions, and the
 * log is cleared first where messages are counted or searched.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Assets/AssetRoot.h"
#include "Engine/Log/Log.h"
#include "Tests/Support/TempFolder.h"

using namespace Velmora::Engine;
using Velmora::Testing::TempFolder;
namespace fs = std::filesystem;

namespace {
const std::string ROOT = std::string(VELMORA_TEST_DATA) + "/Assets/Root";

class AssetRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ClearCaptured();
        // A failed assertion here keeps the test body from running, so no test goes on without a
        // root.
        ASSERT_TRUE(AssetRoot::SetRoot(ROOT));
    }
    // The root is static and would otherwise stay set for the tests that follow.
    void TearDown() override { AssetRoot::Reset(); }
};
} // namespace

TEST_F(AssetRootTest, ReadsTextAndJsonByPath) {
    EXPECT_TRUE(AssetRoot::Exists("config/readme.txt"));
    EXPECT_EQ(AssetRoot::ReadText("config/readme.txt"), "plain text\n");
    EXPECT_EQ(AssetRoot::ReadText("./config/readme.txt"), "plain text\n");
    EXPECT_EQ(AssetRoot::ReadText("config/absent.txt"), std::nullopt);
    EXPECT_FALSE(AssetRoot::Exists("config")) << "a folder is not an asset";

    auto products = AssetRoot::LoadJson("config/products.json");
    ASSERT_TRUE(products);
    EXPECT_EQ((*products)["products"].size(), 2u);
    EXPECT_TRUE(AssetRoot::LoadJson("config/products")) << "a path without extension finds the .json asset";
    EXPECT_FALSE(AssetRoot::LoadJson("config/absent"));
    // Looking for an absent asset is an ordinary answer and logs no error, unlike the broken JSON
    // in the next test.
    EXPECT_FALSE(Log::Contains("[Assets]", LogLevel::Error));
}

TEST_F(AssetRootTest, UnparsableJsonIsLoggedAndGivesNone) {
    EXPECT_FALSE(AssetRoot::LoadJson("config/broken.json"));
    EXPECT_TRUE(Log::Contains("[Assets] the asset 'config/broken.json' is not valid JSON", LogLevel::Error));
}

TEST_F(AssetRootTest, PathsOutsideTheRootAreRefused) {
    const std::string outside = ROOT + "/config/readme.txt"; // real file, but given as an absolute path
    // Some of these would end up at a real file inside the root, such as
    // config/../config/readme.txt. They are refused all the same, because a ".." part is rejected
    // wherever it leads.
    const char* refused[] = {"../Root/config/readme.txt", "config/../config/readme.txt", "config/..",
                             "..", "", "/etc/hostname"};
    for (const char* path : refused) {
        EXPECT_EQ(AssetRoot::Resolve(path), std::nullopt) << path;
        EXPECT_FALSE(AssetRoot::ReadText(path)) << path;
    }
    EXPECT_FALSE(AssetRoot::ReadText(outside));
    // The length is given so that the string keeps its embedded zero: 17 characters of path, the
    // zero and "x" make 19. Cut at the zero, as a C file call would do, it would name a real file.
    EXPECT_FALSE(AssetRoot::ReadText(std::string("config/readme.txt\0x", 19)));
}

TEST(AssetRootLinks, SymbolicLinksLeadingOutsideAreRefused) {
    TempFolder temp;
    fs::create_directories(temp.Path() / "Assets" / "inside");
    fs::create_directories(temp.Path() / "Private");
    std::ofstream(temp.Path() / "Private" / "secret.json") << R"({"secret": true})";
    std::ofstream(temp.Path() / "Assets" / "inside" / "real.json") << "{}";
    fs::create_symlink(temp.Path() / "Private" / "secret.json", temp.Path() / "Assets" / "inside" / "link.json");
    // A linked folder needs its own case, because the path private/secret.json looks harmless and
    // the link is in the middle of it, not at its end.
    fs::create_symlink(temp.Path() / "Private", temp.Path() / "Assets" / "private");
    fs::create_symlink("real.json", temp.Path() / "Assets" / "inside" / "alias.json"); // stays inside: allowed

    ASSERT_TRUE(AssetRoot::SetRoot((temp.Path() / "Assets").string()));
    EXPECT_FALSE(AssetRoot::ReadText("inside/link.json"));
    EXPECT_FALSE(AssetRoot::ReadText("private/secret.json"));
    EXPECT_TRUE(AssetRoot::ReadText("inside/alias.json"));
    EXPECT_TRUE(AssetRoot::ListFolder("private", "json").empty());
    // An empty folder name lists the whole root, although an empty path is refused as an asset.
    // The inner link appears under its own name, and both links leading outside are left out.
    EXPECT_EQ(AssetRoot::ListFolder("", "json"), (std::vector<std::string>{"inside/alias.json", "inside/real.json"}));
    AssetRoot::Reset();
}

TEST_F(AssetRootTest, ListFolderIsRecursiveSortedAndFiltered) {
    EXPECT_EQ(AssetRoot::ListFolder("Configuration", "json"),
              (std::vector<std::string>{"Configuration/A.json", "Configuration/Sub/B.json", "Configuration/Sub/C.json"}));
    // A trailing slash on the folder and a leading dot on the extension make no difference.
    EXPECT_EQ(AssetRoot::ListFolder("Configuration/Sub/", ".json"),
              (std::vector<std::string>{"Configuration/Sub/B.json", "Configuration/Sub/C.json"}));
    EXPECT_EQ(AssetRoot::ListFolder("config", "txt"), (std::vector<std::string>{"config/readme.txt"}));
    // An empty extension switches the filter off, so text and JSON files are counted together.
    EXPECT_EQ(AssetRoot::ListFolder("config", "").size(), 3u);
    EXPECT_TRUE(AssetRoot::ListFolder("NoSuchFolder", "json").empty());
    EXPECT_TRUE(AssetRoot::ListFolder("../", "json").empty());
}

TEST(AssetRootDiscovery, EnvironmentVariableAndMissingRoot) {
    AssetRoot::Reset();
    const char* old = std::getenv("VELMORA_ASSETS");
    // The text is copied because a later setenv may invalidate the pointer from getenv. After
    // this, old only tells whether the variable existed.
    const std::string saved = old ? old : "";
    setenv("VELMORA_ASSETS", ROOT.c_str(), 1);
    EXPECT_TRUE(AssetRoot::Exists("config/readme.txt")) << "the first access finds the root by itself";
    EXPECT_EQ(AssetRoot::Root(), fs::canonical(ROOT).string());

    // Without the reset the root found above would stay in use and the changed variable would not
    // be looked at.
    AssetRoot::Reset();
    Log::ClearCaptured();
    setenv("VELMORA_ASSETS", "/no/such/assets/folder", 1);
    EXPECT_FALSE(AssetRoot::Exists("config/readme.txt"));
    EXPECT_FALSE(AssetRoot::ReadText("config/readme.txt"));
    EXPECT_EQ(Log::Count("[Assets]"), 1) << "one clear error, not one per access";
    EXPECT_FALSE(AssetRoot::SetRoot("/no/such/assets/folder"));
    EXPECT_FALSE(AssetRoot::HasRoot());

    // A variable that was not set before is removed, since leaving it empty would not be the same
    // state.
    old ? setenv("VELMORA_ASSETS", saved.c_str(), 1) : unsetenv("VELMORA_ASSETS");
    AssetRoot::Reset();
}
