#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Log/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Support/TempFolder.h"

using namespace Velmora::Engine;
using Velmora::Testing::TempFolder;
namespace fs = std::filesystem;

namespace {
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearCaptured(); }
    void TearDown() override { Prefs::OpenInMemory(); }
    TempFolder m_folder;
    std::string m_file = m_folder.File(Prefs::FILE_NAME);
};

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
} // namespace

TEST_F(PrefsTest, InMemoryStoreServesBeforeAnyOpen) {
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::SetInt("a", 3);
    EXPECT_EQ(Prefs::GetInt("a", 0), 3);
    EXPECT_EQ(Prefs::CurrentPath(), "");
}

TEST_F(PrefsTest, IntegersAndTextsKeepTheirKindAndDefaults) {
    ASSERT_TRUE(Prefs::Open(m_file));
    Prefs::SetInt("VLData_Coins", -2147483647 - 1);
    Prefs::SetString("VLData.Date", "2024-01-02 03:04:05");
    EXPECT_EQ(Prefs::GetInt("VLData_Coins", 5), INT32_MIN);
    EXPECT_EQ(Prefs::GetString("VLData.Date", "x"), "2024-01-02 03:04:05");
    // A key of the other kind reads as the default, like a missing key.
    EXPECT_EQ(Prefs::GetInt("VLData.Date", 7), 7);
    EXPECT_EQ(Prefs::GetString("VLData_Coins", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("missing", 42), 42);
    EXPECT_EQ(Prefs::GetString("missing", "d"), "d");
    Prefs::SetString("VLData_Coins", "now text");
    EXPECT_EQ(Prefs::GetString("VLData_Coins"), "now text");
}

TEST_F(PrefsTest, KeysAndValuesAreAnyTextAndNeverSql) {
    ASSERT_TRUE(Prefs::Open(m_file));
    const std::string keys[] = {"with space", "a&b", "quote'key", "x\"); DROP TABLE prefs; --", "ключ ✓", ""};
    for (const auto& key : keys) Prefs::SetString(key, key + "'value");
    for (const auto& key : keys) {
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(Prefs::GetString(key), key + "'value") << key;
    }
    const std::string withNul("a\0b", 3);
    Prefs::SetString(withNul, withNul);
    EXPECT_EQ(Prefs::GetString(withNul), withNul);
    EXPECT_FALSE(Prefs::HasKey("a"));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    ASSERT_TRUE(Prefs::Open(m_file));
    Prefs::SetInt("one", 1);
    Prefs::SetInt("two", 2);
    Prefs::DeleteKey("one");
    Prefs::DeleteKey("never there");
    EXPECT_FALSE(Prefs::HasKey("one"));
    EXPECT_TRUE(Prefs::HasKey("two"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("two"));
}

TEST_F(PrefsTest, SurvivesCloseAndReopen) {
    ASSERT_TRUE(Prefs::Open(m_file));
    Prefs::SetInt("level", 12);
    Prefs::SetString("name", "Ada & Co");
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("level")) << "after Close the in-memory store serves";
    ASSERT_TRUE(Prefs::Open(m_file));
    EXPECT_EQ(Prefs::GetInt("level", 0), 12);
    EXPECT_EQ(Prefs::GetString("name"), "Ada & Co");
}

// A child process writes as fast as it can and reports each write once SetInt has returned; it is
// killed mid-stream. Every reported write must be readable afterwards and the store must still open.
TEST_F(PrefsTest, EveryCommittedWriteSurvivesAKill) {
    Prefs::Close();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        if (!Prefs::Open(m_file)) _exit(3);
        for (int32_t i = 0; i < 1000000; ++i) {
            Prefs::SetInt("key " + std::to_string(i), i * 3);
            if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(4);
        }
        _exit(0);
    }
    close(pipeFds[1]);
    int32_t last = -1, reported = 0;
    while (last < 200 && read(pipeFds[0], &reported, sizeof reported) == sizeof reported) last = reported;
    kill(child, SIGKILL);
    while (read(pipeFds[0], &reported, sizeof reported) == sizeof reported) last = reported;
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child must have been killed mid-stream";
    ASSERT_GE(last, 200);

    ASSERT_TRUE(Prefs::Open(m_file));
    EXPECT_FALSE(Log::Contains("[Prefs]", LogLevel::Error));
    for (int32_t i = 0; i <= last; ++i) ASSERT_EQ(Prefs::GetInt("key " + std::to_string(i), -1), i * 3) << i;
}

TEST_F(PrefsTest, CorruptFileIsKeptAsideAndStoreStartsEmpty) {
    const std::string garbage = std::string("this is not a database, it is a saved game that got damaged ") +
                                std::string(600, 'x');
    WriteBytes(m_file, garbage);
    ASSERT_TRUE(Prefs::Open(m_file));
    EXPECT_TRUE(Log::Contains("[Prefs]", LogLevel::Error));
    EXPECT_FALSE(Prefs::HasKey("anything"));
    Prefs::SetInt("fresh", 1);
    EXPECT_EQ(Prefs::GetInt("fresh", 0), 1);
    ASSERT_TRUE(fs::exists(m_file + ".bad"));
    EXPECT_EQ(Files::ReadAll(m_file + ".bad"), garbage);

    // A second damaged store never replaces the first one kept aside.
    Prefs::Close();
    WriteBytes(m_file, "second damaged store " + std::string(600, 'y'));
    ASSERT_TRUE(Prefs::Open(m_file));
    EXPECT_EQ(Files::ReadAll(m_file + ".bad"), garbage);
    EXPECT_TRUE(fs::exists(m_file + ".bad.2"));
}

TEST_F(PrefsTest, TruncatedDatabaseIsKeptAside) {
    ASSERT_TRUE(Prefs::Open(m_file));
    for (int i = 0; i < 2000; ++i) Prefs::SetString("key " + std::to_string(i), std::string(200, 'v'));
    Prefs::Close(); // checkpoints the WAL into the main file
    const auto size = fs::file_size(m_file);
    ASSERT_GT(size, 100000u);
    fs::resize_file(m_file, size / 2);
    ASSERT_TRUE(Prefs::Open(m_file));
    EXPECT_TRUE(Log::Contains("[Prefs]", LogLevel::Error));
    EXPECT_TRUE(fs::exists(m_file + ".bad"));
    EXPECT_FALSE(Prefs::HasKey("key 1"));
}

TEST_F(PrefsTest, UnopenablePathFallsBackToMemory) {
    const std::string inMissingFolder = m_folder.File("no/such/folder/prefs.sqlite");
    EXPECT_FALSE(Prefs::Open(inMissingFolder));
    EXPECT_TRUE(Log::Contains("[Prefs]", LogLevel::Error));
    Prefs::SetInt("still works", 1);
    EXPECT_EQ(Prefs::GetInt("still works", 0), 1);
    EXPECT_EQ(Prefs::CurrentPath(), "");
}
