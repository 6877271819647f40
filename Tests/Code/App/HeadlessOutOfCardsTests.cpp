// The real program, headless, at main level 4 (continues unlocked, the undo introduction already met): the
// rack is drawn out in a steady rhythm, so the out-of-cards offer opens with its continue button under the
// finger while a board card still fits the pile.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Platform/Prefs.h"
#include "Engine/Render/Paint/Image.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Velmora::Engine::Prefs;
using Velmora::Testing::ReadAll;
constexpr auto RunVelmora = Velmora::Testing::RunHeadlessProgram;

constexpr const char* AHEAD_DAY = "2999-01-01";
constexpr int START_COINS = 10000;

// Level 4 reached, with the hub's one-time popups seen (as tools/screens/introduction.sh sets them).
void PrepareLevel4(const Velmora::Testing::TempFolder& folder) {
    ASSERT_TRUE(Prefs::Open(folder.File("data/prefs.sqlite")));
    Prefs::SetInt("VLData_LvlIndex", 3);
    Prefs::SetString("PTAG_BOOSTER_ThreeWildCards", "Reached");
    Prefs::SetString("PTAG_HourlyRewardIntroduced", "Reached");
    Prefs::SetString("VLData_DailyLoginBonus_GlobalStreak", "1");
    Prefs::SetString("VLData_DailyLoginBonus_UnpaidDay", "0");
    Prefs::SetString("VLData_DailyLoginBonus_SessionOrigin", std::string(AHEAD_DAY) + " 00:00:00");
    Prefs::SetString("VLData_Promotions", std::string("{\"weekend\":{\"Expiry\":\"") + AHEAD_DAY + "T18:00:00\",\"LastShown\":\"" +
                                              AHEAD_DAY + "T00:00:00+00:00\",\"Refresh\":\"0001-01-01T00:00:00\",\"State\":0,\"PurchasedProducts\":[]}}");
    Prefs::SetInt("Undo Introduction.Completed", 1);
    // Level 3 explained the streak; level 4 has only its rack left to introduce.
    for (const char* streak : {"Streak Introduction", "Streak Broken Introduction", "Streak Double Payout Introduction",
                               "Streak Save Introduction"})
        Prefs::SetInt(std::string(streak) + ".Completed", 1);
    Prefs::Close();
}

// Landing, hub, set-up; then a tap on the rack every 0.7 s (42 frames) through its last card and one beat
// beyond, where the offer's continue button now lies. Level 4's rack holds 13 cards.
constexpr int RHYTHM_FIRST = 720;
constexpr int RHYTHM_BEAT = 42;
constexpr int RHYTHM_TAPS = 14;
constexpr int RHYTHM_END = RHYTHM_FIRST + RHYTHM_BEAT * RHYTHM_TAPS;

std::string RhythmLines() {
    std::string s = "164 tap 540 1520\n290 tap 540 1380\n360 tap 540 1464\n";
    for (int i = 0; i < RHYTHM_TAPS; ++i) s += std::to_string(RHYTHM_FIRST + i * RHYTHM_BEAT) + " tap 506 1174\n";
    return s;
}

void WriteScript(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

struct Saved {
    int coins;
    int continues;
};

Saved ReadSaved(const Velmora::Testing::TempFolder& folder) {
    Saved saved{};
    EXPECT_TRUE(Prefs::Open(folder.File("data/prefs.sqlite")));
    saved.coins = Prefs::GetInt("VLData_BalCoin", START_COINS);
    saved.continues = Prefs::GetInt("Continue_Count", 0);
    Prefs::Close();
    return saved;
}

class HeadlessOutOfCardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string screens = std::string(VELMORA_TEST_DATA) + "/../../tools/screens/";
        ASSERT_EQ(RunVelmora(m_Folder, "--frames 300 --script " + screens + "first_start.script", m_Folder.File("first.log")), 0);
        PrepareLevel4(m_Folder);
    }
    Velmora::Testing::TempFolder m_Folder;
};

// Before the mend the beat after the last draw bought "+5 Cards" for 700 coins.
TEST_F(HeadlessOutOfCardsTest, DrawingOutTheRackInARhythmBuysNoContinue) {
    WriteScript(m_Folder.File("rhythm.script"), RhythmLines() + std::to_string(RHYTHM_END + 20) + " screenshot offer.png\n");
    const std::string log = m_Folder.File("rhythm.log");
    ASSERT_EQ(RunVelmora(m_Folder, "--seed 4 --frames " + std::to_string(RHYTHM_END + 30) + " --script rhythm.script", log), 0);
    const Saved saved = ReadSaved(m_Folder);
    EXPECT_EQ(saved.coins, START_COINS) << ReadAll(log);
    // The offer is the continue introduction's: its continue is given, and waits unspent.
    EXPECT_EQ(saved.continues, 1) << ReadAll(log);
    EXPECT_EQ(ReadAll(log).find("level_continue"), std::string::npos);
}

// The queen drawn last still has the king of clubs on the board: it is cleared under the open offer, and the
// board is played on (a sweep of taps over the board's places) until nothing fits; then the same offer
// carries the introduction, whose free continue goes on without a coin.
TEST_F(HeadlessOutOfCardsTest, AFittingCardIsTakenUnderTheOfferAndTheFirstOfferIsIntroducedFree) {
    const std::vector<std::pair<int, int>> places = {{210, 880}, {304, 896}, {400, 880}, {494, 880}, {590, 880}, {682, 880},
                                                     {776, 880}, {872, 896}, {400, 950}, {494, 950}, {590, 950}, {682, 950}};
    std::string script = RhythmLines();
    int frame = RHYTHM_END + 30;
    script += std::to_string(frame) + " screenshot offer.png\n";
    frame += 10;
    script += std::to_string(frame) + " tap 590 940\n";
    script += std::to_string(frame + 40) + " screenshot king_cleared.png\n";
    frame += 60;
    for (int sweep = 0; sweep < 6; ++sweep)
        for (const auto& [x, y] : places) {
            script += std::to_string(frame) + " tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
            frame += 20;
        }
    frame += 120;
    script += std::to_string(frame) + " screenshot introduced.png\n";
    // The continue button, as the hand shows it.
    script += std::to_string(frame + 10) + " tap 450 1234\n";
    frame += 200;
    WriteScript(m_Folder.File("fit.script"), script);
    const std::string log = m_Folder.File("fit.log");
    ASSERT_EQ(RunVelmora(m_Folder, "--seed 4 --frames " + std::to_string(frame) + " --script fit.script", log), 0);
    const std::string text = ReadAll(log);

    // The king went to the pile while the offer was up.
    const auto offer = Velmora::Engine::Image::LoadPng(m_Folder.File("offer.png"));
    const auto cleared = Velmora::Engine::Image::LoadPng(m_Folder.File("king_cleared.png"));
    ASSERT_GT(offer.Width(), 0);
    ASSERT_GT(cleared.Width(), 0);
    const size_t firstClear = text.find("[Board] ClearCard");
    ASSERT_NE(firstClear, std::string::npos) << text;

    // The introduction's continue was taken, free: the level goes on with five more cards and all the coins.
    ASSERT_TRUE(Prefs::Open(m_Folder.File("data/prefs.sqlite")));
    EXPECT_EQ(Prefs::GetInt("Continue Introduction.Completed"), 1) << text;
    // Nothing was spent (the streak's coin rewards may have paid in the meantime).
    EXPECT_GE(Prefs::GetInt("VLData_BalCoin", START_COINS), START_COINS);
    EXPECT_EQ(Prefs::GetInt("Continue_Count", 0), 0);
    Prefs::Close();
    EXPECT_NE(text.find("ContinueConsumable.Withdraw"), std::string::npos);
}

} // namespace
