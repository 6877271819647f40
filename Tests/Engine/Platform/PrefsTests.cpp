#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Log/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Platform/PrefsFaultInjection.h"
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

namespace {
using Fault = PrefsFaultInjection::Fault;

// A test that sets a fault clears it again, whatever happens.
class PrefsFaultTest : public PrefsTest {
protected:
    void SetUp() override {
        PrefsTest::SetUp();
        PrefsFaultInjection::Set(Fault::None); // stores opened from now on go through the shim
    }
    void TearDown() override {
        PrefsFaultInjection::Set(Fault::None);
        PrefsTest::TearDown();
    }
    // A sound store holding some progress, closed.
    void MakeStoreWithProgress() {
        ASSERT_TRUE(Prefs::Open(m_file));
        Prefs::SetInt("VLData_LvlIndex", 7);
        Prefs::SetString("VLData_SettingsMusicEnabled", "False");
        Prefs::Close();
        m_saved = *Files::ReadAll(m_file);
    }
    std::string m_saved;
};
} // namespace

TEST_F(PrefsTest, ATransactionCommitsItsWritesTogetherAndReadsSeeThemAtOnce) {
    ASSERT_TRUE(Prefs::Open(m_file));
    Prefs::SetInt("kept", 1);
    {
        Prefs::Transaction outer;
        Prefs::SetInt("level", 2);
        {
            Prefs::Transaction inner; // joins the outer one
            Prefs::SetInt("stars", 3);
            Prefs::DeleteKey("kept");
        }
        EXPECT_EQ(Prefs::GetInt("stars"), 3);
        EXPECT_FALSE(Prefs::HasKey("kept"));
    }
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(m_file));
    EXPECT_EQ(Prefs::GetInt("level"), 2);
    EXPECT_EQ(Prefs::GetInt("stars"), 3);
    EXPECT_FALSE(Prefs::HasKey("kept"));
}

// A child process opens a transaction, writes a group and is killed before the scope ends (it reports each
// write first): none of the group is in the file. A second child ends its scope and is killed afterwards:
// all of it is.
TEST_F(PrefsTest, AKilledProcessSavedAllOfAGroupOrNoneOfIt) {
    ASSERT_TRUE(Prefs::Open(m_file));
    Prefs::SetInt("before", 1);
    Prefs::Close();
    for (bool endScope : {false, true}) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            if (!Prefs::Open(m_file)) _exit(3);
            {
                Prefs::Transaction group;
                for (int i = 0; i < 50; ++i) Prefs::SetInt("group " + std::to_string(i), i);
                if (!endScope) {
                    if (write(fds[1], "w", 1) != 1) _exit(4);
                    pause();
                }
            }
            if (write(fds[1], "w", 1) != 1) _exit(4);
            pause();
            _exit(0);
        }
        close(fds[1]);
        char c = 0;
        ASSERT_EQ(read(fds[0], &c, 1), 1);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(Prefs::Open(m_file));
        EXPECT_EQ(Prefs::GetInt("before"), 1);
        for (int i = 0; i < 50; ++i) EXPECT_EQ(Prefs::HasKey("group " + std::to_string(i)), endScope) << i;
        Prefs::Close();
    }
}

// At start-up each of these leaves the file exactly as it was (never moved aside), shows that saving
// failed, keeps changes in memory for this run and writes them once the fault is gone.
TEST_F(PrefsFaultTest, StorageFaultsAtStartUpKeepTheFileAndRetryUntilSavingWorks) {
    struct Case {
        Fault fault;
        bool progressLoads;
    };
    for (const Case c : {Case{Fault::DiskFull, true}, Case{Fault::IoError, false}, Case{Fault::ReadOnlyFile, true},
                         Case{Fault::ReadOnlyFolder, true}}) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        fs::remove(m_file);
        MakeStoreWithProgress();
        Log::ClearCaptured();
        PrefsFaultInjection::Set(c.fault);
        Prefs::Open(m_file);
        EXPECT_TRUE(Prefs::SavingFailed()) << "shown from the start";
        EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex", -1), c.progressLoads ? 7 : -1);
        Prefs::SetInt("VLData_Stars", 4);
        EXPECT_TRUE(Prefs::SavingFailed());
        EXPECT_EQ(Prefs::GetInt("VLData_Stars"), 4) << "a change the file did not take is still read";
        Prefs::RetryNow();
        EXPECT_TRUE(Prefs::SavingFailed());
        EXPECT_TRUE(Log::Contains("[Prefs] cannot save to", LogLevel::Error));
        EXPECT_FALSE(fs::exists(m_file + ".bad"));
        EXPECT_EQ(Files::ReadAll(m_file), m_saved);

        // Once the fault is gone the retry writes what was kept, unless the run never read the store: it
        // then started from defaults, which must not be written over the saved progress.
        PrefsFaultInjection::Set(Fault::None);
        Prefs::RetryNow();
        EXPECT_EQ(Prefs::SavingFailed(), !c.progressLoads);
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(m_file));
        EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex"), 7);
        EXPECT_EQ(Prefs::GetInt("VLData_Stars"), c.progressLoads ? 4 : 0);
        EXPECT_EQ(Prefs::GetString("VLData_SettingsMusicEnabled"), "False");
        Prefs::Close();
    }
}

// A disk that fills up mid-run: a group written meanwhile reaches the file whole on the retry, and a
// process that ends before then has none of it.
TEST_F(PrefsFaultTest, AGroupWrittenWhileTheDiskIsFullIsSavedWholeOrNotAtAll) {
    ASSERT_TRUE(Prefs::Open(m_file));
    Prefs::SetInt("level", 1);
    PrefsFaultInjection::Set(Fault::DiskFull);
    {
        Prefs::Transaction win;
        Prefs::SetInt("level", 2);
        Prefs::SetInt("stars", 3);
    }
    EXPECT_TRUE(Prefs::SavingFailed());
    EXPECT_EQ(Prefs::GetInt("level"), 2);
    Prefs::Close(); // its last try fails too
    EXPECT_TRUE(Log::Contains("changes could not be saved", LogLevel::Error));
    PrefsFaultInjection::Set(Fault::None);
    ASSERT_TRUE(Prefs::Open(m_file));
    EXPECT_EQ(Prefs::GetInt("level"), 1);
    EXPECT_FALSE(Prefs::HasKey("stars"));

    PrefsFaultInjection::Set(Fault::DiskFull);
    {
        Prefs::Transaction win;
        Prefs::SetInt("level", 2);
        Prefs::SetInt("stars", 3);
    }
    Prefs::SetInt("lives", 5); // queued behind the group
    PrefsFaultInjection::Set(Fault::None);
    Prefs::RetryPendingWrites(); // not yet: the retry waits its interval
    EXPECT_TRUE(Prefs::SavingFailed());
    Prefs::RetryNow();
    EXPECT_FALSE(Prefs::SavingFailed());
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(m_file));
    EXPECT_EQ(Prefs::GetInt("level"), 2);
    EXPECT_EQ(Prefs::GetInt("stars"), 3);
    EXPECT_EQ(Prefs::GetInt("lives"), 5);
}

// A sound SQLite file of another layout is not our store: it is kept aside whole and a fresh store is
// made, which saves again.
TEST_F(PrefsTest, AStoreOfAnotherLayoutIsKeptAsideAndRecreated) {
    const char* const layouts[] = {"CREATE TABLE prefs (k TEXT, v); INSERT INTO prefs VALUES ('VLData_LvlIndex', 9)",
                             "CREATE TABLE scores (name TEXT, points INTEGER)",
                             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value, extra) WITHOUT ROWID",
                             // Our name on something that never takes our writes.
                             "CREATE VIEW prefs AS SELECT 'VLData_LvlIndex' AS key, 9 AS value",
                             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
                             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; CREATE VIEW v AS SELECT 1"};
    int kept = 0;
    for (const char* sql : layouts) {
        SCOPED_TRACE(sql);
        ASSERT_TRUE(PrefsFaultInjection::WriteDatabaseForTests(m_file, sql));
        const std::string foreign = *Files::ReadAll(m_file);
        Log::ClearCaptured();
        ASSERT_TRUE(Prefs::Open(m_file));
        EXPECT_TRUE(Log::Contains("is foreign", LogLevel::Error));
        const std::string aside = m_file + (kept++ == 0 ? ".bad" : ".bad." + std::to_string(kept));
        EXPECT_EQ(Files::ReadAll(aside), foreign);
        EXPECT_FALSE(Prefs::HasKey("VLData_LvlIndex"));
        Prefs::SetInt("fresh", 1);
        EXPECT_FALSE(Prefs::SavingFailed());
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(m_file));
        EXPECT_EQ(Prefs::GetInt("fresh"), 1);
        Prefs::Close();
        fs::remove(m_file);
    }
}

// A link whose target's folder is gone: the link is left alone, the run plays on in memory with saving
// failed, and once the folder is back the retry makes the store there and writes what was kept.
TEST_F(PrefsTest, ADanglingLinkIsLeftAloneAndSavingResumesWhenItsTargetCanBeMade) {
    const std::string target = m_folder.File("moved/prefs.sqlite");
    fs::create_symlink(target, m_file);
    EXPECT_FALSE(Prefs::Open(m_file));
    EXPECT_TRUE(Prefs::SavingFailed());
    Prefs::SetInt("VLData_LvlIndex", 3);
    Prefs::RetryNow();
    EXPECT_TRUE(Prefs::SavingFailed());
    EXPECT_TRUE(fs::is_symlink(m_file));
    EXPECT_FALSE(fs::exists(m_file + ".bad"));

    fs::create_directories(m_folder.File("moved"));
    Prefs::RetryNow();
    EXPECT_FALSE(Prefs::SavingFailed());
    Prefs::Close();
    EXPECT_TRUE(fs::is_symlink(m_file));
    ASSERT_TRUE(fs::exists(target));
    ASSERT_TRUE(Prefs::Open(m_file));
    EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex"), 3);
}

// A store that appears during a run in which none could be read holds progress the run never loaded:
// the retry leaves it as it is rather than writing the run's fresh start over it.
TEST_F(PrefsTest, AStoreThatAppearsMidRunWithProgressIsNotWrittenOver) {
    const std::string target = m_folder.File("moved/prefs.sqlite");
    fs::create_symlink(target, m_file);
    EXPECT_FALSE(Prefs::Open(m_file));
    Prefs::SetInt("VLData_LvlIndex", 0);
    fs::create_directories(m_folder.File("moved"));
    ASSERT_TRUE(PrefsFaultInjection::WriteDatabaseForTests(
        target, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                "INSERT INTO prefs VALUES ('VLData_LvlIndex', 40)"));
    Prefs::RetryNow();
    EXPECT_TRUE(Prefs::SavingFailed());
    EXPECT_TRUE(Log::Contains("holds data this run did not load", LogLevel::Warning));
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(m_file));
    EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex"), 40);
}

// A data folder that cannot be made (here a name longer than the file system allows) is a store that
// takes no writes: the game plays on in memory and says so.
TEST_F(PrefsTest, AnUnusableDataFolderIsTreatedAsAReadOnlyStore) {
    const std::string folder = m_folder.File(std::string(300, 'x') + "/velmora");
    Paths::SetDataFolderOverride(folder);
    EXPECT_FALSE(Prefs::OpenDefault());
    Paths::ClearDataFolderOverride();
    EXPECT_TRUE(Prefs::SavingFailed());
    Prefs::SetInt("VLData_Stars", 2);
    EXPECT_EQ(Prefs::GetInt("VLData_Stars"), 2);
    EXPECT_TRUE(Log::Contains("[Prefs] cannot save to", LogLevel::Error));
}

// Each damaged store kept aside gets a name of its own, its side files included: an older kept store or a
// stray side file of one is never replaced.
TEST_F(PrefsTest, KeptAsideStoresAreNumberedAndNeverReplaceAnOlderOne) {
    WriteBytes(m_file + ".bad", "first kept");
    WriteBytes(m_file + ".bad.2-wal", "stray side file of a second one");
    ASSERT_TRUE(Prefs::Open(m_file));
    Prefs::SetInt("a", 1);
    Prefs::Close();
    // Damage it while its side files exist, as a kill would leave them.
    WriteBytes(m_file + "-wal", "wal of the damaged store");
    WriteBytes(m_file, "now damaged " + std::string(600, 'z'));
    ASSERT_TRUE(Prefs::Open(m_file));
    EXPECT_EQ(Files::ReadAll(m_file + ".bad"), "first kept");
    EXPECT_EQ(Files::ReadAll(m_file + ".bad.2-wal"), "stray side file of a second one");
    EXPECT_EQ(Files::ReadAll(m_file + ".bad.3"), "now damaged " + std::string(600, 'z'));
    EXPECT_EQ(Files::ReadAll(m_file + ".bad.3-wal"), "wal of the damaged store");
    for (const auto& e : fs::directory_iterator(m_folder.Path())) std::printf("%s %d\n", e.path().c_str(), (int)fs::file_size(e.path()));
}

// Anything but a regular file in the store's place (a pipe used to hang the start-up, waiting for a writer)
// is refused with a log line and left as it is; the run plays on in memory with saving failed.
TEST_F(PrefsTest, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
    for (bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "a named pipe" : "a folder");
        if (pipe) ASSERT_EQ(::mkfifo(m_file.c_str(), 0644), 0);
        else fs::create_directory(m_file);
        Log::ClearCaptured();
        EXPECT_FALSE(Prefs::Open(m_file));
        EXPECT_TRUE(Log::Contains("not a regular file", LogLevel::Error));
        Prefs::SetInt("VLData_LvlIndex", 2);
        Prefs::RetryNow();
        EXPECT_TRUE(Prefs::SavingFailed());
        EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex"), 2);
        Prefs::Close();
        EXPECT_EQ(fs::status(m_file).type(), pipe ? fs::file_type::fifo : fs::file_type::directory);
        EXPECT_FALSE(fs::exists(m_file + ".bad"));
        fs::remove(m_file);
    }
}
