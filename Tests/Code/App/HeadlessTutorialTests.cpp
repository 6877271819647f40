// The real program, headless, through the first level's introduction.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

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

} // namespace
