/*
 * Checks how the build kind is chosen from a settings file, the named configuration assets and the
 * command line. Each fixture test writes small JSON files into a temporary asset root and then
 * asks the static BuildSettings questions. Because settings, root and command-line value are
 * process-wide, a test resets BuildSettings before it changes an answer already given, and
 * TearDown restores the rest. The last test runs on the packaged assets instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Code/Build/BuildSettings.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Platform/AppInfo.h"
#include "Tests/Support/TempFolder.h"

using namespace Velmora;
using namespace Velmora::Build;

namespace {

// Compared as a whole, so a change of wording in BuildSettings has to be made here too.
const char* MISSING_TEXT =
    "expected a BuildSettings asset named 'BuildSettings' within the Resources folder. But none was found, please resolve.";

// A packaged-assets folder of its own per test, with the command line naming no build kind unless asked.
class BuildSettingsTest : public ::testing::Test {
protected:
    // Writes the three configurations but not BuildSettings.json; each test adds that itself,
    // which leaves the missing-asset test with nothing to find.
    void SetUp() override {
        BuildSettings::ResetForTests();
        Engine::AppInfo::SetBuildConfiguration("");
        // Must precede the writes, because an ofstream does not create folders and would fail
        // without a word.
        std::filesystem::create_directories(m_folder.Path() / "Build");
        ASSERT_TRUE(Engine::AssetRoot::SetRoot(m_folder.Path().string()));
        Write("Build/Production.json", R"({ "identifier": 0 })");
        Write("Build/Development.json", R"({ "identifier": 1 })");
        Write("Build/Internal.json", R"({ "identifier": 2 })");
    }
    void TearDown() override {
        BuildSettings::ResetForTests();
        Engine::AppInfo::SetBuildConfiguration("production");
        Engine::AssetRoot::Reset();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read.
    void Write(const std::string& path, const std::string& text) { std::ofstream(m_folder.Path() / path) << text; }
    // The name goes into the JSON unescaped, so it must hold no quotes or backslashes.
    void Settings(const std::string& active, int number = 7) {
        Write("BuildSettings.json",
              "{ \"buildNumber\": " + std::to_string(number) + ", \"activeBuildConfig\": \"" + active + "\" }");
    }
    static std::string ErrorOfInstance() {
        try {
            BuildSettings::Instance();
        } catch (const std::exception& e) {
            return e.what();
        }
        // Returned instead of failing here, so the caller's comparison shows that nothing was
        // thrown.
        return "(no error)";
    }
    Testing::TempFolder m_folder;
};

TEST_F(BuildSettingsTest, ActiveConfigurationDecidesTheBuildKind) {
    struct Case {
        const char* active;
        BuildConfigIdentifier id;
        bool development;
    };
    for (const Case& c : {Case{"Internal", BuildConfigIdentifier::Internal, true},
                          Case{"Development", BuildConfigIdentifier::Development, true},
                          Case{"Production", BuildConfigIdentifier::Production, false},
                          Case{"", BuildConfigIdentifier::Production, false}}) {
        // Without the reset, a pass could be answered from the settings loaded in the pass before.
        BuildSettings::ResetForTests();
        Settings(c.active);
        EXPECT_EQ(BuildSettings::ActiveBuildIdentifier(), c.id) << c.active;
        EXPECT_EQ(BuildSettings::DevelopmentBuild(), c.development) << c.active;
        EXPECT_EQ(BuildSettings::IsCheatEnabled(), c.development) << c.active;
        EXPECT_EQ(BuildSettings::ProductionBuild(), !c.development) << c.active;
        EXPECT_EQ(BuildSettings::BuildNumber(), 7);
    }
    BuildSettings::ResetForTests();
    Settings("");
    // An empty name gives no configuration object at all, yet the questions above still answer
    // Production, so callers of ActiveConfig must expect null.
    EXPECT_EQ(BuildSettings::ActiveConfig(), nullptr);
}

TEST_F(BuildSettingsTest, AssetNameDecidesTheKindInAnyCaseElseTheStoredValueStands) {
    Write("Build/internal.json", R"({ "identifier": 0 })");
    Write("Build/Nightly.json", R"({ "identifier": 1 })");
    Write("Build/Odd.json", R"({ "identifier": 9 })");
    // The stored 0 means Production, but the name matches a kind and wins. "Nightly" matches none,
    // so its stored 1 stands, and the unknown 9 falls back to Production.
    EXPECT_EQ(BuildSettings::LoadConfig("internal")->Identifier(), BuildConfigIdentifier::Internal);
    EXPECT_EQ(BuildSettings::LoadConfig("Nightly")->Identifier(), BuildConfigIdentifier::Development);
    EXPECT_EQ(BuildSettings::LoadConfig("Odd")->Identifier(), BuildConfigIdentifier::Production);
    EXPECT_EQ(BuildSettings::LoadConfig("Missing"), nullptr);
    EXPECT_EQ(BuildConfig("DEVELOPMENT", BuildConfigIdentifier::Production).Identifier(), BuildConfigIdentifier::Development);
}

TEST_F(BuildSettingsTest, CommandLineBuildOverridesThePackagedChoice) {
    Settings("Production");
    Engine::AppInfo::SetBuildConfiguration("development");
    EXPECT_TRUE(BuildSettings::DevelopmentBuild());
    // The lower-case command-line value still finds the asset with the capitalised name.
    EXPECT_EQ(BuildSettings::ActiveConfig()->Name(), "Development");

    BuildSettings::ResetForTests();
    Settings("Internal");
    Engine::AppInfo::SetBuildConfiguration("production");
    EXPECT_TRUE(BuildSettings::ProductionBuild());
}

TEST_F(BuildSettingsTest, MissingAssetIsASetUpErrorAtEveryQuestionUntilItExists) {
    EXPECT_EQ(ErrorOfInstance(), MISSING_TEXT);
    EXPECT_THROW(BuildSettings::IsCheatEnabled(), std::runtime_error);
    // No reset here: a failed load must not be remembered, so the next question finds the new
    // file.
    Settings("Internal");
    EXPECT_TRUE(BuildSettings::IsCheatEnabled());
}

} // namespace

namespace {

// The packaged assets: production by default, every kind selectable from the command line.
TEST(PackagedBuildSettingsTest, DefaultIsProductionAndEachKindHasItsAsset) {
    // Leaves any temporary root behind and reads the packaged folder.
    Engine::AssetRoot::Reset();
    for (const char* kind : {"production", "development", "internal"}) {
        BuildSettings::ResetForTests();
        Engine::AppInfo::SetBuildConfiguration(kind);
        ASSERT_NE(BuildSettings::ActiveConfig(), nullptr) << kind;
        EXPECT_EQ(BuildSettings::ActiveBuildIdentifier(), *ParseBuildConfigIdentifier(kind)) << kind;
    }
    BuildSettings::ResetForTests();
    // With no kind on the command line, the packaged file itself decides.
    Engine::AppInfo::SetBuildConfiguration("");
    EXPECT_TRUE(BuildSettings::ProductionBuild());
    EXPECT_GT(BuildSettings::BuildNumber(), 0);
    BuildSettings::ResetForTests();
    // There is no fixture to tidy up, so the test restores the value that later tests expect.
    Engine::AppInfo::SetBuildConfiguration("production");
}

} // namespace
