#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "Engine/Platform/Prefs.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

// What the real program sends to analytics and attribution, read from the files its stand-ins write into
// the data folder.
namespace {

using Velmora::Testing::ReadAll;

using Velmora::Engine::Prefs;
using Velmora::Testing::TempFolder;

// `log` names a file in the folder.
int RunProgram(const TempFolder& folder, const std::string& options, const std::string& log) {
    return Velmora::Testing::RunHeadlessProgram(folder, options, folder.File(log));
}

std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::string Script(const TempFolder& folder, const std::string& name, const std::string& text) {
    std::ofstream(folder.File(name)) << text;
    return folder.File(name);
}

std::string ToolScript(const char* name) { return std::string(VELMORA_TEST_DATA) + "/../../tools/screens/" + name; }

// Regression: the install event went out on every start, because the first launch was never recorded while
// no onboarding existed. Two starts on one data folder send it once, and the development log line of the
// event is written also in a run that started offline.
TEST(HeadlessAnalyticsTest, TwoStartsOnOneDataFolderSendOneInstallEvent) {
    TempFolder folder;
    const std::string first = Script(folder, "first.script", "110 tap 540 1390\n210 tap 540 1520\n");
    ASSERT_EQ(RunProgram(folder, "--build development --frames 400 --script " + first, "first.log"), 0);
    const std::string firstLog = ReadAll(folder.File("first.log"));
    EXPECT_NE(firstLog.find("[VLApplication] start-up complete"), std::string::npos) << firstLog;
    EXPECT_NE(firstLog.find("AnalyticsManager.LogEvent<ApplicationInstallEvent>(name: application_install"),
              std::string::npos)
        << firstLog;
    ASSERT_TRUE(Prefs::Open(folder.File("data/prefs.sqlite")));
    EXPECT_EQ(Prefs::GetString("PTAG_FirstLaunch"), "Reached");
    Prefs::Close();

    ASSERT_EQ(RunProgram(folder, "--build development --frames 320 --script " + ToolScript("hub.script"), "second.log"), 0);
    const std::string secondLog = ReadAll(folder.File("second.log"));
    EXPECT_NE(secondLog.find("[VLApplication] start-up complete"), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find("LogEvent<ApplicationInstallEvent>"), std::string::npos);

    const auto attribution = ReadLines(folder.File("data/attribution.jsonl"));
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["event"], "af_login");
}

// Regression: every event sent user level 1 and a token balance of 0, because the providers were only set in
// tests. After main level 1 is won, every event carries user level 2, and level_completed the real balance
// (4 saved tokens, sent as 4 + 1).
TEST(HeadlessAnalyticsTest, EventsAfterAWinCarryTheNextUserLevelAndTheRealTokenBalance) {
    TempFolder folder;
    Velmora::Testing::MarkOnboardingPlayed(folder); // about the hub that follows a first start
    std::filesystem::create_directories(folder.File("data"));
    ASSERT_TRUE(Prefs::Open(folder.File("data/prefs.sqlite")));
    Prefs::SetInt("VLData_BalRestoration", 4);
    Prefs::Close();

    ASSERT_EQ(RunProgram(folder, "--build development --frames 1400 --script " + ToolScript("loop.script"), "loop.log"), 0);
    const auto events = ReadLines(folder.File("data/analytics.jsonl"));
    bool completed = false, afterWin = false;
    for (const auto& e : events) {
        const auto& p = e["parameters"];
        if (e["event"] == "level_completed") {
            completed = true;
            EXPECT_EQ(p["level_id"], 1);
            EXPECT_EQ(p["new_toolbox_amount"], 5);
        } else {
            afterWin = afterWin || completed;
        }
        // The win stores the advanced level before it logs level_completed.
        EXPECT_EQ(p["user_level"], completed ? 2 : 1) << e.dump();
    }
    EXPECT_TRUE(completed);
    EXPECT_TRUE(afterWin) << "the level-complete payout logs after the win";
    EXPECT_NE(ReadAll(folder.File("loop.log")).find("AnalyticsManager.LogEvent<LevelStartedEvent>(name: level_started"),
              std::string::npos);
}

// A production build writes no development line for its events (here the install event of the first start).
TEST(HeadlessAnalyticsTest, AProductionBuildWritesNoDevelopmentLineForItsEvents) {
    TempFolder folder;
    const std::string first = Script(folder, "first.script", "110 tap 540 1390\n210 tap 540 1520\n");
    ASSERT_EQ(RunProgram(folder, "--frames 400 --script " + first, "run.log"), 0);
    const std::string log = ReadAll(folder.File("run.log"));
    EXPECT_NE(log.find("[VLApplication] start-up complete"), std::string::npos) << log;
    EXPECT_EQ(log.find("AnalyticsManager.LogEvent<"), std::string::npos) << log;
    EXPECT_EQ(ReadLines(folder.File("data/attribution.jsonl")).size(), 1u);
}

} // namespace
