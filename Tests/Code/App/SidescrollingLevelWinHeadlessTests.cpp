// The real program, headless, wins the side-scrolling main levels 66 and 88 by play, without continues.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Engine/Platform/Prefs.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Velmora::Engine::Prefs;

// Reference coordinates (1080 x 1920) of a table point at the default window: 83.6 px a unit about the
// screen's centre.
struct Point {
    int x, y;
};
Point Ref(double x, double y) { return {static_cast<int>(540 + 83.6 * x), static_cast<int>(960 - 83.6 * y)}; }

// A player who does not read the cards: from the hub into the level, then rounds of sweeps, each a tap on
// every spot of the board area in turn (a card that fits goes, any other only wiggles), and a draw from
// the rack after each round; it stops drawing before the rack's last card, so no continue is offered.
std::string SweepScript(int draws, int sweepsPerDraw) {
    std::vector<Point> spots;
    for (double y = 2.5; y >= -1.6; y -= 0.38)
        for (double x = -4.4; x <= 4.4; x += 0.45) spots.push_back(Ref(x, y));
    std::string s = "164 tap 540 1520\n290 tap 540 1380\n360 tap 540 1464\n";
    int frame = 760;
    for (int d = 0; d <= draws; ++d) {
        for (int sweep = 0; sweep < sweepsPerDraw; ++sweep) {
            for (const Point& p : spots) {
                s += std::to_string(frame) + " tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
                frame += 2;
            }
            frame += 30;
        }
        if (d < draws) {
            const Point rack = Ref(-0.55, -2.55);
            s += std::to_string(frame) + " tap " + std::to_string(rack.x) + " " + std::to_string(rack.y) + "\n";
            frame += 60;
        }
    }
    s += std::to_string(frame + 200) + " screenshot end.png\n" + std::to_string(frame + 260) + " quit\n";
    return s;
}

// The data folder of a player at main level `number` who has met the hub's one-time popups and the
// table's introductions, so the sweeps reach the table.
void PrepareData(const Velmora::Testing::TempFolder& folder, int number) {
    Prefs::Open(folder.File("data") + "/" + Prefs::FILE_NAME);
    Prefs::SetInt("VLData_LvlIndex", number - 1);
    for (const char* tag : {"PTAG_FirstLaunch", "PTAG_BOOSTER_ThreeWildCards", "PTAG_HourlyRewardIntroduced"}) Prefs::SetString(tag, "Reached");
    // A day far ahead of the clock: the daily bonus counts as begun and the weekend offer as shown.
    Prefs::SetString("VLData_DailyLoginBonus_GlobalStreak", "1");
    Prefs::SetString("VLData_DailyLoginBonus_UnpaidDay", "0");
    Prefs::SetString("VLData_DailyLoginBonus_SessionOrigin", "2999-01-01 00:00:00");
    Prefs::SetString("VLData_Promotions", "{\"weekend\":{\"Expiry\":\"2999-01-01T18:00:00\",\"LastShown\":\"2999-01-01T00:00:00+00:00\","
                                          "\"Refresh\":\"0001-01-01T00:00:00\",\"State\":0,\"PurchasedProducts\":[]}}");
    for (const char* intro : {"Side Scrolling Introduction", "TwoHitpoints Introduction", "Lock & Key card Introduction",
                              "Continue Introduction", "Undo Introduction", "Streak Introduction", "Streak Broken Introduction",
                              "Streak Double Payout Introduction", "Streak Save Introduction", "WildCard Withdraw Introduction",
                              "WildCard on Board Introduction", "SuitCard Introduction", "Rack Withdraw Introduction",
                              "Board Withdraw Introduction"})
        Prefs::SetInt(std::string(intro) + ".Completed", 1);
    Prefs::Close();
}

struct Case {
    int level;
    int draws;
    unsigned seed;
};

class SidescrollingLevelWin : public ::testing::TestWithParam<Case> {};

TEST_P(SidescrollingLevelWin, IsWonInPlayWithoutAContinue) {
    const Case c = GetParam();
    Velmora::Testing::TempFolder folder;
    const std::string screens = std::string(VELMORA_TEST_DATA) + "/../../tools/screens/";
    ASSERT_EQ(Velmora::Testing::RunHeadlessProgram(folder, "--frames 300 --script " + screens + "first_start.script", folder.File("first.log")), 0);
    const std::string previous = Prefs::CurrentPath();
    PrepareData(folder, c.level);
    { std::ofstream(folder.File("sweep.script")) << SweepScript(c.draws, 4); }
    ASSERT_EQ(Velmora::Testing::RunHeadlessProgram(folder, "--seed " + std::to_string(c.seed) + " --script " + folder.File("sweep.script"),
                                                   folder.File("play.log")),
              0);
    const std::string log = Velmora::Testing::ReadAll(folder.File("play.log"));
    EXPECT_NE(log.find("[Tutorial] introductions of this level"), std::string::npos) << "the level was not reached";
    ASSERT_TRUE(Prefs::Open(folder.File("data") + "/" + Prefs::FILE_NAME));
    EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex"), c.level) << "level " << c.level << " was not won";
    EXPECT_GT(Prefs::GetInt("VLData_BalCoin"), 10000) << "coins were spent, or the win paid none";
    Prefs::Close();
    if (previous.empty() || previous == ":memory:") Prefs::OpenInMemory();
    else Prefs::Open(previous);
}

INSTANTIATE_TEST_SUITE_P(Main, SidescrollingLevelWin, ::testing::Values(Case{66, 11, 1}, Case{88, 9, 3}),
                         [](const ::testing::TestParamInfo<Case>& info) { return "Level" + std::to_string(info.param.level); });

} // namespace
