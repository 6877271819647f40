// The real program, headless, into main level 8, the first with streak rewards: the streak meter's
// introduction lightboxes the meter as the level begins, and the tap after its delay completes it.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Platform/Prefs.h"
#include "Engine/Render/Paint/Image.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Velmora::Engine::Prefs;
using Velmora::Testing::ReadAll;
constexpr auto RunVelmora = Velmora::Testing::RunHeadlessProgram;

// Far ahead of any clock the run may read: the day's bonus counts as begun and the weekend offer as just
// shown whatever the date, so a run that crosses midnight (or 18:00) still reaches the play button.
constexpr const char* AHEAD_DAY = "2999-01-01";

// The hub's one-time popups of a player at level 8 (hourly reward, boosters, today's daily bonus, the
// weekend offer) count as seen, as tools/screens/introduction.sh sets them, so the play button is reached.
void PrepareLevel(const Velmora::Testing::TempFolder& folder, int mainLevel) {
    ASSERT_TRUE(Prefs::Open(folder.File("data/prefs.sqlite")));
    Prefs::SetInt("VLData_LvlIndex", mainLevel - 1);
    Prefs::SetString("PTAG_BOOSTER_ThreeWildCards", "Reached");
    Prefs::SetString("PTAG_HourlyRewardIntroduced", "Reached");
    Prefs::SetString("VLData_DailyLoginBonus_GlobalStreak", "1");
    Prefs::SetString("VLData_DailyLoginBonus_UnpaidDay", "0");
    Prefs::SetString("VLData_DailyLoginBonus_SessionOrigin", std::string(AHEAD_DAY) + " 00:00:00");
    Prefs::SetString("VLData_Promotions", std::string("{\"weekend\":{\"Expiry\":\"") + AHEAD_DAY + "T18:00:00\",\"LastShown\":\"" +
                                              AHEAD_DAY + "T00:00:00+00:00\",\"Refresh\":\"0001-01-01T00:00:00\",\"State\":0,\"PurchasedProducts\":[]}}");
    Prefs::Close();
}

// The mean brightness of a band of the table (between the meter and the rack), in 0..255.
double TableBrightness(const Velmora::Engine::Image& shot) {
    double sum = 0;
    int n = 0;
    for (int y = shot.Height() * 40 / 100; y < shot.Height() * 45 / 100; ++y)
        for (int x = 0; x < shot.Width() / 6; ++x) {
            const auto p = shot.At(x, y);
            sum += (p.r + p.g + p.b) / 3.0;
            ++n;
        }
    return n ? sum / n : 0;
}

TEST(HeadlessIntroductionTest, TheFirstLevelWithStreakRewardsExplainsTheMeter) {
    Velmora::Testing::TempFolder folder;
    const std::string screens = std::string(VELMORA_TEST_DATA) + "/../../tools/screens/";
    ASSERT_EQ(RunVelmora(folder, "--frames 300 --script " + screens + "first_start.script", folder.File("first.log")), 0);
    PrepareLevel(folder, 8);
    const std::string log = folder.File("introduction.log");
    ASSERT_EQ(RunVelmora(folder, "--frames 1101 --script " + screens + "introduction.script", log), 0);
    const std::string text = ReadAll(log);
    const size_t chosen = text.find("[Tutorial] introductions of this level:");
    ASSERT_NE(chosen, std::string::npos) << text;
    const std::string line = text.substr(chosen, text.find('\n', chosen) - chosen);
    EXPECT_NE(line.find("Streak Introduction"), std::string::npos) << line;
    EXPECT_EQ(text.find("is left for another level"), std::string::npos);
    EXPECT_EQ(text.find("out of range"), std::string::npos);

    // The lightbox darkens the table while the meter is explained; after the tap the table is lit again.
    const auto during = Velmora::Engine::Image::LoadPng(folder.File("introduction.png"));
    const auto after = Velmora::Engine::Image::LoadPng(folder.File("introduction_after_tap.png"));
    ASSERT_GT(during.Width(), 0);
    ASSERT_GT(after.Width(), 0);
    EXPECT_LT(TableBrightness(during) + 15, TableBrightness(after));

    ASSERT_TRUE(Prefs::Open(folder.File("data/prefs.sqlite")));
    EXPECT_EQ(Prefs::GetInt("Streak Introduction.Completed"), 1);
    Prefs::Close();
}

} // namespace
