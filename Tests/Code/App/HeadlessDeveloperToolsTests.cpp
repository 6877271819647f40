/*
 * Runs the real program headless with scripted taps and keys, then judges the developer tools by
 * the exit code and by lines in the log. A test writes its script into a temporary folder, runs
 * the program for a fixed number of frames, and reads the log once the run has returned. The exit
 * code is asserted first, so a failed run ends the test before its log is searched.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Velmora::Testing::ReadAll;
using Velmora::Testing::RunHeadlessProgram;
using Velmora::Testing::TempFolder;

// A first start (gate accepted, landing left) reaches the hub; F2 then asks for the debug menu.
const char* const FIRST_START = "110 tap 540 1390\n210 tap 540 1520\n320 key F2\n";

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(HeadlessDeveloperToolsTest, TheDebugMenuOpensInDevelopmentBuildsOnly) {
    for (const std::string build : {"development", "production"}) {
        TempFolder folder;
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program starts.
        std::ofstream(folder.File("menu.script")) << FIRST_START;
        ASSERT_EQ(RunHeadlessProgram(folder, "--build " + build + " --frames 360 --script " + folder.File("menu.script"), folder.File("run.log")), 0);
        const std::string log = ReadAll(folder.File("run.log"));
        EXPECT_NE(log.find("start-up complete"), std::string::npos) << build;
        // Compares two truth values: the development log must hold the line and the production log
        // must lack it.
        EXPECT_EQ(log.find("[DebugUtility] debug menu opened") != std::string::npos, build == "development") << build;
    }
}

// "Clear Data (skip tutorials)" then "Relaunch Application": the second start passes the privacy gate
// without a tap and opens the landing screen at level 1.
TEST(HeadlessDeveloperToolsTest, ClearDataSkippingTutorialsThenRelaunchSkipsTheGate) {
    TempFolder folder;
    std::ofstream(folder.File("clear.script")) << FIRST_START << "370 tap 783 369\n380 tap 783 425\n";
    ASSERT_EQ(RunHeadlessProgram(folder, "--build development --frames 700 --script " + folder.File("clear.script"), folder.File("run.log")), 0);
    const std::string log = ReadAll(folder.File("run.log"));
    EXPECT_NE(log.find("[DebugUtility] debug menu opened"), std::string::npos);
    // One log covers both starts, so a count of 2 means one pass before the relaunch and one after
    // it; 1 would mean the relaunch never got this far.
    EXPECT_EQ(Count(log, "step 8: privacy gate"), 2);
    EXPECT_EQ(Count(log, "step 10: landing screen"), 2);
}

TEST(HeadlessDeveloperToolsTest, TheEditorSceneStartsOnTheDefaultLevelAndRefusesProductionBuilds) {
    TempFolder folder;
    std::ofstream(folder.File("editor.script")) << "10 key PageDown\n";
    ASSERT_EQ(RunHeadlessProgram(folder, "--build development --scene editor --frames 30 --script " + folder.File("editor.script"), folder.File("editor.log")), 0);
    const std::string log = ReadAll(folder.File("editor.log"));
    EXPECT_NE(log.find("Failed to resolve default StreakReward asset references"), std::string::npos);
    EXPECT_NE(log.find("[LevelEditor] loaded level 1 'Level 001'"), std::string::npos);

    // The refusal is no failure: the program still exits with 0 and goes on to step 1 of the
    // normal start-up.
    ASSERT_EQ(RunHeadlessProgram(folder, "--build production --scene editor --frames 30", folder.File("production.log")), 0);
    const std::string production = ReadAll(folder.File("production.log"));
    EXPECT_NE(production.find("only available in development and internal builds"), std::string::npos);
    EXPECT_NE(production.find("step 1: launch view"), std::string::npos);
}

} // namespace
