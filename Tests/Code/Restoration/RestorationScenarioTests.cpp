#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Platform/Prefs.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

// The restoration in the real program: tokens in the wallet, the hub's task-log button, a purchase, its
// playback, the progress saved in Restoration.dat and still there after a restart.
namespace {

using Velmora::Engine::Prefs;
using Velmora::Testing::ReadAll;
using Velmora::Testing::TempFolder;

constexpr const char* FIRST_START = "110 tap 540 1390\n210 tap 540 1520\n";
// A later start: the landing screen, the hub, the task-log button, the first row's cost.
constexpr const char* BUY_FIRST_TASK = "164 tap 540 1520\n290 tap 944 1720\n330 tap 820 856\n";

int RunProgram(const TempFolder& folder, const std::string& options, const std::string& log) {
    return Velmora::Testing::RunHeadlessProgram(folder, "--build development " + options, folder.File(log));
}

std::string Script(const TempFolder& folder, const std::string& name, const std::string& text) {
    std::ofstream(folder.File(name)) << text;
    return folder.File(name);
}

void SetTokens(const TempFolder& folder, int tokens) {
    ASSERT_TRUE(Prefs::Open(folder.File("data/prefs.sqlite")));
    Prefs::SetInt("VLData_BalRestoration", tokens);
    Prefs::Close();
}

int Tokens(const TempFolder& folder) {
    EXPECT_TRUE(Prefs::Open(folder.File("data/prefs.sqlite")));
    const int tokens = Prefs::GetInt("VLData_BalRestoration", -1);
    Prefs::Close();
    return tokens;
}

size_t Count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

class RestorationScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(RunProgram(folder, "--frames 300 --script " + Script(folder, "first.script", FIRST_START), "first.log"), 0);
        SetTokens(folder, 3);
    }
    TempFolder folder;
};

TEST_F(RestorationScenarioTest, ABoughtTaskPlaysIsSavedAndStaysAfterARestart) {
    ASSERT_EQ(RunProgram(folder, "--frames 640 --script " + Script(folder, "buy.script", BUY_FIRST_TASK), "buy.log"), 0);
    const std::string log = ReadAll(folder.File("buy.log"));
    EXPECT_NE(log.find("[Restoration] Pull the weeds complete"), std::string::npos) << log;
    EXPECT_EQ(Count(log, "(name: meta_task_completed"), 1u) << log;
    // The weeds open two tasks: the path and the tree.
    EXPECT_EQ(Count(log, "(name: meta_task_added"), 2u) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_EQ(Tokens(folder), 2);
    EXPECT_TRUE(std::filesystem::exists(folder.File("data/Restoration.dat")));

    ASSERT_EQ(RunProgram(folder, "--frames 300 --script " + Script(folder, "hub.script", "164 tap 540 1520\n"), "restart.log"), 0);
    const std::string restart = ReadAll(folder.File("restart.log"));
    EXPECT_NE(restart.find("[Restoration] Loaded Area: [0] area.garden"), std::string::npos) << restart;
    EXPECT_EQ(restart.find("refunded"), std::string::npos) << restart;
    EXPECT_EQ(Tokens(folder), 2);
}

// Regression: the tokens left the wallet at the press and the task completed only after the flight, so a
// program killed in between lost them. The purchase is recorded with the withdrawal and refunded at the
// next start when its task did not complete.
TEST_F(RestorationScenarioTest, APurchaseKilledDuringTheFlightIsRefundedAtTheNextStart) {
    ASSERT_EQ(RunProgram(folder, "--frames 345 --script " + Script(folder, "buy.script", BUY_FIRST_TASK), "killed.log"), 0);
    EXPECT_EQ(ReadAll(folder.File("killed.log")).find("Pull the weeds complete"), std::string::npos);
    EXPECT_EQ(Tokens(folder), 2);

    ASSERT_EQ(RunProgram(folder, "--frames 200", "restart.log"), 0);
    const std::string restart = ReadAll(folder.File("restart.log"));
    EXPECT_NE(restart.find("the purchase of garden.weeds did not complete: 1 tokens refunded"), std::string::npos) << restart;
    EXPECT_EQ(Tokens(folder), 3);
    ASSERT_TRUE(Prefs::Open(folder.File("data/prefs.sqlite")));
    EXPECT_FALSE(Prefs::HasKey("VLData_RestorationPendingTask"));
    Prefs::Close();
}

// Regression: an unreadable save file loaded the first area, and the next completed task wrote over it.
// It is kept aside first, then the new progress is saved.
TEST_F(RestorationScenarioTest, AnUnreadableSaveFileIsKeptAsideByTheNextSave) {
    std::ofstream(folder.File("data/Restoration.dat"), std::ios::binary) << "not a record";
    ASSERT_EQ(RunProgram(folder, "--frames 640 --script " + Script(folder, "buy.script", BUY_FIRST_TASK), "buy.log"), 0);
    const std::string log = ReadAll(folder.File("buy.log"));
    EXPECT_NE(log.find("failed to deseriaze restoration data .. reason: "), std::string::npos) << log;
    EXPECT_NE(log.find("[Restoration] Pull the weeds complete"), std::string::npos) << log;
    EXPECT_EQ(ReadAll(folder.File("data/Restoration.dat.bad")), "not a record");
    EXPECT_TRUE(std::filesystem::exists(folder.File("data/Restoration.dat")));
}

TEST_F(RestorationScenarioTest, ATaskThatCostsMoreThanTheBalanceTakesNothing) {
    SetTokens(folder, 0);
    ASSERT_EQ(RunProgram(folder, "--frames 430 --script " + Script(folder, "buy.script", BUY_FIRST_TASK), "poor.log"), 0);
    const std::string log = ReadAll(folder.File("poor.log"));
    EXPECT_EQ(log.find("meta_task_completed"), std::string::npos) << log;
    EXPECT_EQ(Tokens(folder), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.File("data/Restoration.dat")));
}

} // namespace
