/*
 * Checks where the data folder is resolved, that it is made only on request, and how whole files
 * are written, read and set aside. The folder override, the preference store, the log capture and
 * the environment are process-wide, so the fixture and the environment guard undo what a test
 * changed. The file tests need no fixture: each works in its own temporary folder and clears the
 * captured log just before the call whose message it looks for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Engine/Log/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Support/TempFolder.h"

using namespace Velmora::Engine;
using Velmora::Testing::TempFolder;
namespace fs = std::filesystem;

namespace {
// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied into a string because the pointer from getenv may be invalidated by the setenv
        // below. An empty optional means the variable was unset, which differs from set to empty
        // text.
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Not copied, so the name must outlive the guard; the tests pass string literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearCaptured(); }
    void TearDown() override {
        Paths::ClearDataFolderOverride();
        // Detaches the store from the test's folder, which is already gone by now because the test
        // body's locals are destroyed before TearDown.
        Prefs::OpenInMemory();
    }
};
} // namespace

TEST_F(PathsTest, DataFolderPrecedence) {
    ScopedEnv home("HOME", "/home/player");
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    // Cleared so that a value from the machine running the tests cannot win over the cases below.
    ScopedEnv env("VELMORA_DATA_DIR", nullptr);
    EXPECT_EQ(Paths::DataFolder(), "/home/player/.local/share/velmora");
    {
        // A relative path is skipped, so the result still comes from HOME. The block's end unsets
        // the variable again.
        ScopedEnv relative("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(Paths::DataFolder(), "/home/player/.local/share/velmora");
    }
    // A second guard on the same variable is fine: guards unwind in reverse, so this one restores
    // "unset" and the first then restores the original value.
    ScopedEnv xdgSet("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(Paths::DataFolder(), "/xdg/velmora");
    ScopedEnv envSet("VELMORA_DATA_DIR", "/from/env");
    EXPECT_EQ(Paths::DataFolder(), "/from/env");
    Paths::SetDataFolderOverride("/from/command/line");
    EXPECT_EQ(Paths::DataFolder(), "/from/command/line");
    EXPECT_EQ(Paths::DataFile("prefs.sqlite"), "/from/command/line/prefs.sqlite");
}

TEST_F(PathsTest, FolderIsCreatedOnDemandAndPrefsOpenThere) {
    TempFolder temp;
    const fs::path folder = temp.Path() / "nested" / "velmora";
    Paths::SetDataFolderOverride(folder.string());
    EXPECT_FALSE(fs::exists(folder));
    ASSERT_TRUE(Paths::EnsureDataFolder());
    EXPECT_TRUE(fs::is_directory(folder));
    ASSERT_TRUE(Prefs::OpenDefault());
    EXPECT_EQ(Prefs::CurrentPath(), (folder / "prefs.sqlite").string());
}

TEST_F(PathsTest, UncreatableFolderGivesOneErrorAndAnInMemoryStore) {
    TempFolder temp;
    const std::string blocker = temp.File("a-file");
    std::ofstream(blocker) << "x";
    Paths::SetDataFolderOverride(blocker + "/velmora"); // a folder inside a regular file cannot exist
    EXPECT_FALSE(Paths::EnsureDataFolder());
    EXPECT_FALSE(Paths::EnsureDataFolder());
    // Two failed calls, one line: the failure is not logged again on each attempt.
    EXPECT_EQ(Log::Count("[Paths] cannot create the data folder"), 1);
    // False reports that no file backs the store, yet the reads and writes below still work.
    EXPECT_FALSE(Prefs::OpenDefault());
    Prefs::SetInt("k", 5);
    EXPECT_EQ(Prefs::GetInt("k", 0), 5);
}

TEST(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFiles) {
    TempFolder temp;
    const std::string path = temp.File("save.dat");
    ASSERT_TRUE(Files::WriteAtomic(path, "old content that is longer"));
    // The explicit length 9 (3 + 1 + 5) keeps the bytes after the NUL. Being shorter than the
    // first content, it would also expose a leftover tail.
    ASSERT_TRUE(Files::WriteAtomic(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(Files::ReadAll(path), std::string("new\0bytes", 9));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(temp.Path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(FilesTest, FailedWriteKeepsTheOldFile) {
    TempFolder temp;
    Log::ClearCaptured();
    EXPECT_FALSE(Files::WriteAtomic(temp.File("missing/folder/save.dat"), "x"));
    EXPECT_TRUE(Log::Contains("[Files]", LogLevel::Error));
    // Writing over a folder fails at the rename; the folder and its content stay.
    const std::string folder = temp.File("occupied");
    fs::create_directories(folder + "/inner");
    EXPECT_FALSE(Files::WriteAtomic(folder, "x"));
    EXPECT_TRUE(fs::is_directory(folder + "/inner"));
}

TEST(FilesTest, ReadHonoursTheSizeCap) {
    TempFolder temp;
    const std::string path = temp.File("big");
    ASSERT_TRUE(Files::WriteAtomic(path, std::string(1000, 'a')));
    Log::ClearCaptured();
    // One byte over the cap refuses the file instead of returning a cut-off part; a file of
    // exactly the cap is read.
    EXPECT_EQ(Files::ReadAll(path, 999), std::nullopt);
    EXPECT_TRUE(Log::Contains("[Files]", LogLevel::Error));
    EXPECT_EQ(Files::ReadAll(path, 1000)->size(), 1000u);
    EXPECT_EQ(Files::ReadAll(temp.File("absent")), std::nullopt);
}

TEST(FilesTest, KeepAsideNeverOverwritesAnEarlierKeptFile) {
    TempFolder temp;
    const std::string path = temp.File("save.dat");
    ASSERT_TRUE(Files::WriteAtomic(path, "first"));
    EXPECT_EQ(Files::KeepAside(path), path + ".bad");
    ASSERT_TRUE(Files::WriteAtomic(path, "second"));
    EXPECT_EQ(Files::KeepAside(path), path + ".bad.2");
    EXPECT_EQ(Files::ReadAll(path + ".bad"), "first");
    EXPECT_EQ(Files::ReadAll(path + ".bad.2"), "second");
    EXPECT_FALSE(Files::Exists(path));
}
