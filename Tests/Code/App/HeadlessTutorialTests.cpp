// The real program, headless, through the first level's introduction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Platform/Prefs.h"
#include "Engine/Render/Paint/Image.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Velmora::Testing::ReadAll;
constexpr auto RunVelmora = Velmora::Testing::RunHeadlessProgram;


// A first start, then a later one into level 1 (tools/screens/intro.script): the packaged collection is
// found, the board introduction is chosen, and its box and hand are on screen over the dealt level.
TEST(HeadlessTutorialTest, TheFirstLevelPlaysItsBoardIntroduction) {
    Velmora::Testing::TempFolder folder;
    const std::string screens = std::string(VELMORA_TEST_DATA) + "/../../tools/screens/";
    ASSERT_EQ(RunVelmora(folder, "--frames 300 --script " + screens + "first_start.script", folder.File("first.log")), 0);
    const std::string log = folder.File("intro.log");
    ASSERT_EQ(RunVelmora(folder, "--frames 1101 --script " + screens + "intro.script", log), 0);
    const std::string text = ReadAll(log);
    size_t at = 0;
    for (const char* line : {"[Tutorial] introductions of this level: Board Withdraw Introduction",
                             "screenshot written to intro.png", "screenshot written to intro_after_rack.png"}) {
        const size_t next = text.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << text;
        at = next;
    }
    EXPECT_EQ(text.find("TutorialRoutineCollection"), std::string::npos) << text;
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;

    // The text box (top middle: a light panel a quarter down the screen, right of its text) is drawn over
    // the table, and somewhere the white glove.
    const Velmora::Engine::Image shot = Velmora::Engine::Image::LoadPng(folder.File("intro.png"));
    ASSERT_GT(shot.Width(), 0);
    auto at_ref = [&](float x, float y) {
        return shot.At(static_cast<int>(x * shot.Width() / 1080), static_cast<int>(y * shot.Height() / 1920));
    };
    const auto panel = at_ref(880, 600);
    EXPECT_GT(panel.r, 230);
    EXPECT_GT(panel.g, 225);
    int white = 0;
    for (int y = shot.Height() / 3; y < shot.Height() * 2 / 3; ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const auto p = shot.At(x, y);
            white += p.r == 255 && p.g == 255 && p.b == 255;
        }
    EXPECT_GT(white, 200);

    ASSERT_TRUE(Velmora::Engine::Prefs::Open(folder.File("data/prefs.sqlite")));
    EXPECT_FALSE(Velmora::Engine::Prefs::HasKey("Board Withdraw Introduction.Completed"));
    Velmora::Engine::Prefs::Close();
}

// The hub's one-time popups counted as seen and the given introductions completed, with the player at
// main level `level` (as tools/screens/introduction.sh prepares it), in the folder's data folder after a
// first start there.
void PrepareLevel(const Velmora::Testing::TempFolder& folder, int level, const std::vector<std::string>& seen) {
    namespace Prefs = Velmora::Engine;
    ASSERT_TRUE(Prefs::Prefs::Open(folder.File("data/prefs.sqlite")));
    Prefs::Prefs::SetInt("VLData_LvlIndex", level - 1);
    Prefs::Prefs::SetString("PTAG_BOOSTER_ThreeWildCards", "Reached");
    Prefs::Prefs::SetString("PTAG_HourlyRewardIntroduced", "Reached");
    for (const std::string& id : seen) Prefs::Prefs::SetInt(id + ".Completed", 1);
    // A day far ahead of the clock: the bonus counts as begun and the offer as shown whatever the date.
    Prefs::Prefs::SetString("VLData_DailyLoginBonus_GlobalStreak", "1");
    Prefs::Prefs::SetString("VLData_DailyLoginBonus_UnpaidDay", "0");
    Prefs::Prefs::SetString("VLData_DailyLoginBonus_SessionOrigin", "2999-01-01 00:00:00");
    Prefs::Prefs::SetString("VLData_Promotions",
                            "{\"weekend\":{\"Expiry\":\"2999-01-01T18:00:00\",\"LastShown\":\"2999-01-01T00:00:00+00:00\","
                            "\"Refresh\":\"0001-01-01T00:00:00\",\"State\":0,\"PurchasedProducts\":[]}}");
    Prefs::Prefs::Close();
}

// Level 5 with a wild card bought: while it is explained the table is darkened but the card on the pile
// is drawn as bright as after the explanation, and the hand points at it.
TEST(HeadlessTutorialTest, TheBoughtWildCardIsDrawnBrightAboveTheDarkLayerWithTheHandPointingAtIt) {
    Velmora::Testing::TempFolder folder;
    const std::string screens = std::string(VELMORA_TEST_DATA) + "/../../tools/screens/";
    ASSERT_EQ(RunVelmora(folder, "--frames 300 --script " + screens + "first_start.script", folder.File("first.log")), 0);
    PrepareLevel(folder, 5,
                 {"Streak Introduction", "Undo Introduction", "Continue Introduction", "Streak Save Introduction",
                  "Streak Broken Introduction", "Streak Double Payout Introduction"});
    const std::string log = folder.File("wildcard.log");
    ASSERT_EQ(RunVelmora(folder, "--frames 1151 --script " + screens + "wildcard.script", log), 0);
    ASSERT_NE(ReadAll(log).find("[Tutorial] introductions of this level: WildCard Introduction"), std::string::npos);
    const Velmora::Engine::Image lit = Velmora::Engine::Image::LoadPng(folder.File("wildcard.png"));
    const Velmora::Engine::Image after = Velmora::Engine::Image::LoadPng(folder.File("wildcard_after_tap.png"));
    ASSERT_GT(lit.Width(), 0);
    ASSERT_EQ(lit.Width(), after.Width());
    const auto at = [](const Velmora::Engine::Image& shot, float x, float y) {
        return shot.At(static_cast<int>(x * shot.Width() / 1080), static_cast<int>(y * shot.Height() / 1920));
    };
    const auto brightness = [](Velmora::Engine::Pixel p) { return p.r + p.g + p.b; };
    // The felt below the rack: dark while explained.
    EXPECT_LT(brightness(at(lit, 540, 1450)), brightness(at(after, 540, 1450)) * 3 / 4);
    // The wild card's face on the pile (its purple right of the star, clear of the hand): as bright.
    for (const auto& [x, y] : {std::pair{672.0f, 1200.0f}, std::pair{620.0f, 1215.0f}}) {
        const int shown = brightness(at(lit, x, y)), plain = brightness(at(after, x, y));
        EXPECT_NEAR(shown, plain, plain / 10 + 6) << x << "," << y;
    }
    // The glove left of the pile points right at the card: its white reaches the card's left edge, and its
    // gold cuff lies at the far end from the card, level with the finger (not above it, as a glove turned
    // upside down would have it).
    int whiteCount = 0, goldCount = 0, whiteRight = 0;
    long whiteX = 0, whiteY = 0, goldX = 0, goldY = 0;
    for (int y = 1060 * lit.Height() / 1920; y < 1280 * lit.Height() / 1920; ++y)
        for (int x = 300 * lit.Width() / 1080; x < 600 * lit.Width() / 1080; ++x) {
            const auto p = lit.At(x, y);
            if (p.r > 250 && p.g > 250 && p.b > 250) {
                ++whiteCount, whiteX += x, whiteY += y;
                whiteRight = std::max(whiteRight, x);
            } else if (p.r > 200 && p.g > 130 && p.b < 110) {
                ++goldCount, goldX += x, goldY += y;
            }
        }
    ASSERT_GT(whiteCount, 200);
    ASSERT_GT(goldCount, 50);
    const double scale = lit.Width() / 1080.0;
    EXPECT_GT(whiteRight, (604 - 12) * scale) << "the finger does not reach the card"; // its left edge at x 604
    EXPECT_LT(static_cast<double>(goldX) / goldCount, static_cast<double>(whiteX) / whiteCount - 30 * scale);
    EXPECT_NEAR(static_cast<double>(goldY) / goldCount, static_cast<double>(whiteY) / whiteCount, 40 * scale);
}

} // namespace
