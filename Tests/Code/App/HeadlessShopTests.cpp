#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Platform/Prefs.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

// The shop's and the reward screens' wiring in the real program, read from its log and its saved state.
namespace {

using Velmora::Engine::Prefs;
using Velmora::Testing::ReadAll;
using Velmora::Testing::TempFolder;

std::string Script(const TempFolder& folder, const std::string& name, const std::string& text) {
    std::ofstream(folder.File(name)) << text;
    return folder.File(name);
}

// From main level 4 the first hub of a day shows the daily bonus; claiming it pays day 1's chest and marks
// the day paid, both saved.
TEST(HeadlessShopTest, TheFirstHubOfADayShowsTheDailyBonusAndTheClaimPaysIt) {
    TempFolder folder;
    Velmora::Testing::MarkOnboardingPlayed(folder); // about the hub that follows a first start
    std::filesystem::create_directories(folder.File("data"));
    ASSERT_TRUE(Prefs::Open(folder.File("data/prefs.sqlite")));
    Prefs::SetInt("VLData_LvlIndex", 11);
    // The hourly gift (from level 5) was introduced before: its introduction would come first otherwise.
    Prefs::SetString("PTAG_HourlyRewardIntroduced", "Reached");
    Prefs::Close();
    // Gate accepted, landing left, then the claim button once the bonus has played in.
    const std::string script = Script(folder, "run.script", "110 tap 540 1390\n210 tap 540 1520\n560 tap 540 1540\n");
    ASSERT_EQ(Velmora::Testing::RunHeadlessProgram(folder, "--frames 640 --script " + script, folder.File("run.log")), 0);
    const std::string log = ReadAll(folder.File("run.log"));
    EXPECT_NE(log.find("[Login Bonus] local: 1 global: 1, total: 1"), std::string::npos) << log;
    ASSERT_TRUE(Prefs::Open(folder.File("data/prefs.sqlite")));
    EXPECT_EQ(Prefs::GetInt("VLData_DailyLoginBonus_GlobalStreak"), 1);
    EXPECT_EQ(Prefs::GetInt("VLData_DailyLoginBonus_UnpaidDay"), 0) << "claimed";
    EXPECT_GT(Prefs::GetInt("VLData_BalCoin"), 10000) << "day 1's chest";
    Prefs::Close();
}

// The hub's coin counter opens the shop; offline there is no store, so the shop closes itself behind the
// error and counts one visit from the menu.
TEST(HeadlessShopTest, TheCoinCounterOpensTheShopWhichOfflineClosesBehindTheError) {
    TempFolder folder;
    Velmora::Testing::MarkOnboardingPlayed(folder); // about the hub that follows a first start
    const std::string script = Script(folder, "run.script", "110 tap 540 1390\n210 tap 540 1520\n420 tap 400 112\n");
    ASSERT_EQ(Velmora::Testing::RunHeadlessProgram(folder, "--build development --frames 500 --script " + script,
                                                   folder.File("run.log")),
              0);
    const std::string log = ReadAll(folder.File("run.log"));
    EXPECT_NE(log.find("LogEvent<ShopVisitedEvent>"), std::string::npos) << log;
    EXPECT_EQ(log.find("[CommonViewBuilder]"), std::string::npos) << "a shop to open";
}

} // namespace
