#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Platform/Prefs.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Velmora::Testing::ReadAll;
constexpr auto RunProgram = Velmora::Testing::RunHeadlessProgram;


// The real program, headless, with a fresh data folder: the start-up reaches its end and starts the data
// tick within 600 frames, in order, and does so offline without any probe. The player accepts the privacy
// gate and presses play on the landing screen (taps at reference coordinates).
TEST(HeadlessStartupTest, SixHundredFramesReachTheEndOfTheStartUp) {
    Velmora::Testing::TempFolder folder;
    const std::string log = folder.File("run.log");
    const std::string script = folder.File("taps.script");
    std::ofstream(script) << "200 tap 540 1390\n400 tap 540 1520\n";
    const std::string cmd = std::string(VELMORA_BINARY) + " --headless --offline --frames 600 --data-dir " +
                            folder.File("data") + " --script " + script + " --log " + log + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string text = ReadAll(log);
    size_t at = 0;
    for (int step = 1; step <= 12; ++step) {
        const size_t next = text.find("[VLApplication] step " + std::to_string(step) + ":", at);
        ASSERT_NE(next, std::string::npos) << "step " << step;
        at = next;
    }
    EXPECT_NE(text.find("[VLApplication] start-up complete; data tick started", at), std::string::npos);
    EXPECT_NE(text.find("offline: no platform service starts"), std::string::npos);
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
}

// The whole loop, as tools/screens/loop.script plays it: first start, hub, level 1 with one card cleared,
// pause, Win, the level-complete screens (the rack-up collected with a tap over the rack, which must not draw
// a card), and back to the hub with level 2. Then a second start on the same data folder finds what the loop saved.
TEST(HeadlessStartupTest, TheWholeLoopWinsLevelOneAndItsResultsOutliveTheProcess) {
    Velmora::Testing::TempFolder folder;
    Velmora::Testing::MarkOnboardingPlayed(folder); // about the hub that follows a first start
    const std::string script = std::string(VELMORA_TEST_DATA) + "/../../tools/screens/loop.script";
    const std::string log = folder.File("loop.log");
    ASSERT_EQ(RunProgram(folder, "--build development --frames 2440 --script " + script, log), 0);
    const std::string text = ReadAll(log);
    size_t at = 0;
    for (const char* line : {"UndoHandler.Record<BoardClear>", "screenshot written to loop_level.png",
                             "Game.OnWantsExitTransition(context: Win)", "screenshot written to loop_win.png",
                             "HubView.AwaitSettlementRoutine<HubViewLevelTransitionRoutine>",
                             "screenshot written to loop_hub_next.png"}) {
        const size_t next = text.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << text;
        at = next;
    }
    EXPECT_EQ(text.find("Record<RackWithdrawn>"), std::string::npos) << "a press on a screen reached the rack";
    EXPECT_EQ(text.find("[error] [Engine]"), std::string::npos) << text;

    ASSERT_TRUE(Velmora::Engine::Prefs::Open(folder.File("data/prefs.sqlite")));
    EXPECT_EQ(Velmora::Engine::Prefs::GetInt("VLData_LvlIndex"), 1);
    EXPECT_EQ(Velmora::Engine::Prefs::GetInt("VLData_Stars"), 3);
    EXPECT_EQ(Velmora::Engine::Prefs::GetInt("VLData_LifeCount"), 5);
    EXPECT_GT(Velmora::Engine::Prefs::GetInt("VLData_BalCoin"), 10000);
    Velmora::Engine::Prefs::Close();

    const std::string again = folder.File("again.log");
    const std::string hub = std::string(VELMORA_TEST_DATA) + "/../../tools/screens/hub.script";
    ASSERT_EQ(RunProgram(folder, "--build development --frames 320 --script " + hub, again), 0);
    const std::string second = ReadAll(again);
    EXPECT_NE(second.find("FetchLevelByIndex: 1"), std::string::npos) << second;
}

// Runs the loop script in `folder` and kills the program (SIGKILL) as soon as its log shows `marker`. The
// log is read from the program's console through a pipe kept as small as the system allows, so the program
// cannot run far past the marker before the kill lands. True when the marker was seen and the program
// killed.
bool RunLoopAndKillAt(const Velmora::Testing::TempFolder& folder, const std::string& marker) {
    const std::string script = std::string(VELMORA_TEST_DATA) + "/../../tools/screens/loop.script";
    const std::string data = folder.File("data");
    int fds[2];
    if (pipe(fds) != 0) return false;
    fcntl(fds[1], F_SETPIPE_SZ, 4096);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        if (chdir(folder.Path().c_str()) != 0) _exit(126);
        execl(VELMORA_BINARY, VELMORA_BINARY, "--headless", "--offline", "--build", "development", "--data-dir",
              data.c_str(), "--frames", "2260", "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string text;
    char buffer[256];
    bool seen = false;
    ssize_t n;
    while (!seen && (n = read(fds[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
        seen = text.find(marker) != std::string::npos;
    }
    if (seen) kill(child, SIGKILL);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return seen && WIFSIGNALED(status);
}

struct SavedWin {
    int level, stars, lives, coins;
};
SavedWin ReadSavedWin(const Velmora::Testing::TempFolder& folder) {
    using Velmora::Engine::Prefs;
    SavedWin saved{-1, -1, -1, -1};
    if (!Prefs::Open(folder.File("data/prefs.sqlite"))) return saved;
    saved = {Prefs::GetInt("VLData_LvlIndex", 0), Prefs::GetInt("VLData_Stars", 0), Prefs::GetInt("VLData_LifeCount", 5),
             Prefs::GetInt("VLData_BalCoin", 10000)};
    Prefs::Close();
    return saved;
}

// The real program killed right after the win: the win is in the store whole or not at all. Killed at the
// win's own log line, the kill may land before or after the save; killed when the level-complete screen is
// shown (before the hub has flown a single star in), the whole win is there, its stars included.
TEST(HeadlessStartupTest, AKillRightAfterTheWinKeepsAllOfTheWinOrNoneOfIt) {
    for (const char* marker : {"Game.OnWantsExitTransition(context: Win)", "screenshot written to loop_win.png"}) {
        SCOPED_TRACE(marker);
        Velmora::Testing::TempFolder folder;
        Velmora::Testing::MarkOnboardingPlayed(folder); // about the hub that follows a first start
        ASSERT_TRUE(RunLoopAndKillAt(folder, marker));
        const SavedWin saved = ReadSavedWin(folder);
        const bool whole = saved.level == 1 && saved.stars == 3 && saved.lives == 5 && saved.coins > 10000;
        const bool none = saved.level == 0 && saved.stars == 0 && saved.lives == 4 && saved.coins == 10000;
        EXPECT_TRUE(whole || none) << "level " << saved.level << ", stars " << saved.stars << ", lives " << saved.lives
                                   << ", coins " << saved.coins;
        if (std::string(marker).find("loop_win") != std::string::npos) EXPECT_TRUE(whole);
    }
}

// A normal quit a few frames after the win (well inside the hub's star flight that used to save the stars)
// keeps the whole win.
TEST(HeadlessStartupTest, AQuitSoonAfterTheWinKeepsTheWholeWin) {
    Velmora::Testing::TempFolder folder;
    Velmora::Testing::MarkOnboardingPlayed(folder); // about the hub that follows a first start
    const std::string script = std::string(VELMORA_TEST_DATA) + "/../../tools/screens/loop.script";
    ASSERT_EQ(RunProgram(folder, "--build development --frames 1010 --script " + script, folder.File("quit.log")), 0);
    const std::string text = ReadAll(folder.File("quit.log"));
    ASSERT_NE(text.find("Game.OnWantsExitTransition(context: Win)"), std::string::npos) << text;
    const SavedWin saved = ReadSavedWin(folder);
    EXPECT_EQ(saved.level, 1);
    EXPECT_EQ(saved.stars, 3);
    EXPECT_EQ(saved.lives, 5);
    EXPECT_GT(saved.coins, 10000);
}

// After the first win the hub opens the next level's set-up by itself. A player who rests on it for a
// minute holds the hub's queue without any give-up; closing it lets the queue end, and the hub's play
// button opens the set-up again.
TEST(HeadlessStartupTest, RestingAMinuteOnTheAutoOpenedSetupHoldsTheHubUntilItCloses) {
    Velmora::Testing::TempFolder folder;
    Velmora::Testing::MarkOnboardingPlayed(folder); // about the hub that follows a first start
    const std::string script = std::string(VELMORA_TEST_DATA) + "/../../tools/screens/rest.script";
    const std::string log = folder.File("rest.log");
    ASSERT_EQ(RunProgram(folder, "--build development --frames 6000 --script " + script, log), 0);
    const std::string text = ReadAll(log);
    const size_t transition = text.find("HubView.AwaitSettlementRoutine<HubViewLevelTransitionRoutine>");
    ASSERT_NE(transition, std::string::npos) << text;
    EXPECT_EQ(text.find("did not complete"), std::string::npos) << text;
    EXPECT_EQ(text.find("[HubView] settlement routine"), std::string::npos) << text;
    const size_t waiting = text.find("screenshot written to rest_waiting.png", transition);
    ASSERT_NE(waiting, std::string::npos) << text;
    EXPECT_EQ(text.substr(transition, waiting - transition).find("[HubView] settlement ended"), std::string::npos)
        << "the hub settled while its set-up was still open";
    const size_t closed = text.find("screenshot written to rest_closed.png", transition);
    ASSERT_NE(closed, std::string::npos) << text;
    // The hub that settled at start-up, then the one after the win, which settles only once the set-up
    // has closed (the screenshot 100 frames later follows it).
    const size_t settled = text.rfind("[HubView] settlement ended", closed);
    ASSERT_NE(settled, std::string::npos) << text;
    EXPECT_GT(settled, transition) << text;
    EXPECT_NE(text.find("screenshot written to rest_setup_again.png", closed), std::string::npos) << text;
}

} // namespace
