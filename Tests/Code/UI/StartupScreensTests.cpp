#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Code/UI/Views/FadeView.h"
#include "Code/UI/Views/LandingScreenView.h"
#include "Code/UI/Views/LaunchView.h"
#include "Code/UI/Views/PrivacyGateView.h"
#include "Engine/Render/Paint/Image.h"
#include "Tests/Code/UI/RealViewFixture.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Tests {
namespace {

using ViewHandle = IStartupScreens::ViewHandle;
using UI::UIViewController;

class StartupScreensTest : public RealViewFixture {};

TEST_F(StartupScreensTest, PrivacyLinksOpenInTheBrowserAndOnlyAcceptClosesTheGate) {
    Engine::UrlOpener::SetHeadless(true);
    Engine::UrlOpener::ClearRecorded();
    ViewHandle gate = IStartupScreens::Current().OpenPrivacyGate(
        {"https://velmora.example/games/velmora/terms", "https://velmora.example/games/velmora/privacy"});
    ASSERT_TRUE(gate);
    StepDt(6);
    TapOn(*Find(*gate.Get(), "TermsOfUseButton"));
    TapOn(*Find(*gate.Get(), "PrivacyPolicyButton"));
    StepDt(4);
    EXPECT_EQ(Engine::UrlOpener::Recorded(), (std::vector<std::string>{"https://velmora.example/games/velmora/terms",
                                                                        "https://velmora.example/games/velmora/privacy"}));
    EXPECT_TRUE(gate);
    TapOn(*Find(*gate.Get(), "AcceptButton"));
    EXPECT_TRUE(StepUntil([&] { return !gate; }, 10, DT));
}

// Play: 0.35 s to black, the landing screen destroyed while black, two frame ends, 0.35 s back.
TEST_F(StartupScreensTest, PlayClosesTheLandingScreenBehindTheBlack) {
    ViewHandle landing = IStartupScreens::Current().OpenLandingScreen();
    auto* view = landing->GetComponent<UI::LandingScreenView>();
    auto* group = landing->GetComponent<Engine::UI::CanvasGroup>();
    EXPECT_FALSE(group->interactable);
    ASSERT_TRUE(StepUntil([&] { return group->interactable; }, 30, DT)); // its "View Entry" has played
    view->UIEvent_OnPlayButtonPress();
    UI::FadeView* fade = nullptr;
    ASSERT_TRUE(StepUntil([&] { return UIViewController::HasViewInStack<UI::FadeView>(fade); }, 3, DT));
    Engine::Handle<Engine::SceneObject> fadeObject(&fade->Owner());
    ASSERT_TRUE(StepUntil([&] { return !landing; }, 10, DT));
    EXPECT_FLOAT_EQ(fade->Opacity(), 1.0f);
    EXPECT_TRUE(StepUntil([&] { return !fadeObject; }, 10, DT));
}

TEST_F(StartupScreensTest, TheStartUpScreensOpenAndCloseTheRealViews) {
    ViewHandle launch = IStartupScreens::Current().OpenLaunchView();
    ASSERT_TRUE(launch);
    EXPECT_NE(launch->GetComponent<UI::LaunchView>(), nullptr);
    IStartupScreens::Current().CloseView(launch);
    EXPECT_TRUE(launch); // closed with the view's own delay
    StepDt();
    EXPECT_FALSE(launch);

    std::function<bool()> open = Services::IErrorScreen::Current().Open("AdsService initialisation failed", "timed out");
    ASSERT_TRUE(open);
    EXPECT_TRUE(open());
    UI::UIView* error = nullptr;
    ASSERT_TRUE(UIViewController::HasViewInStack<UI::UIView>(error));
    error->Close();
    EXPECT_TRUE(StepUntil([&] { return !open(); }, 10, DT));
}

// ---- the real program, headless ----------------------------------------------------------------------

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Mean colour of a square of a screenshot (540 × 960 headless) around a point.
Engine::Color Sample(const std::string& png, int x, int y) {
    Engine::Image image = Engine::Image::LoadPng(png);
    if (image.Width() == 0) return Engine::Color{-1, -1, -1, -1};
    float r = 0, g = 0, b = 0;
    int n = 0;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx, ++n) {
            Engine::Color c = image.ColorAt(x + dx, y + dy);
            r += c.r, g += c.g, b += c.b;
        }
    return {r / n, g / n, b / n, 1};
}
bool IsFelt(Engine::Color c) { return c.g > c.r + 0.12f && c.g > 0.25f; }
bool IsCream(Engine::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.85f; }
bool IsDark(Engine::Color c) { return c.r + c.g + c.b < 0.3f; }
bool IsGold(Engine::Color c) { return c.r > 0.85f && c.g > 0.6f && c.b < 0.5f; }
// Share of the pixels of a box that are gold.
float GoldShare(const std::string& png, int x0, int y0, int x1, int y1) {
    Engine::Image image = Engine::Image::LoadPng(png);
    if (image.Width() == 0) return 0;
    int gold = 0, n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) gold += IsGold(image.ColorAt(x, y));
    return static_cast<float>(gold) / static_cast<float>(n);
}

int RunProgram(const Testing::TempFolder& folder, const std::string& name, const std::string& script, int frames) {
    const std::string scriptFile = folder.File(name + ".script");
    std::ofstream(scriptFile) << script;
    const std::string cmd = "cd " + folder.Path().string() + " && " + VELMORA_BINARY +
                            " --headless --offline --frames " + std::to_string(frames) + " --data-dir " +
                            folder.File("data") + " --script " + scriptFile + " --log " + folder.File(name + ".log") +
                            " > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

// A first start shows the launch view, the privacy gate, the fade through black and the landing screen;
// a second start on the same data folder goes from the launch view to the landing screen without the gate.
TEST(StartupScreensScenarioTest, FirstStartShowsTheGateAndASecondStartSkipsIt) {
    Testing::TempFolder folder;
    ASSERT_EQ(RunProgram(folder, "first",
                  "30 screenshot launch.png\n160 screenshot gate.png\n170 tap 540 1390\n"
                  "204 screenshot black.png\n260 screenshot landing.png\n",
                  270),
              0);
    const std::string first = ReadAll(folder.File("first.log"));
    EXPECT_EQ(first.find("[error]"), std::string::npos) << first;
    EXPECT_TRUE(IsFelt(Sample(folder.File("launch.png"), 270, 880)));
    EXPECT_GT(GoldShare(folder.File("launch.png"), 60, 200, 480, 280), 0.2f); // the title
    EXPECT_TRUE(IsCream(Sample(folder.File("gate.png"), 270, 300))); // the gate's panel
    EXPECT_TRUE(IsDark(Sample(folder.File("black.png"), 270, 480)));
    EXPECT_GT(GoldShare(folder.File("landing.png"), 130, 720, 410, 800), 0.5f); // the play button
    EXPECT_TRUE(IsFelt(Sample(folder.File("landing.png"), 270, 880)));

    // The shots leave room for the start-up's warm-up of every view template (a frame each), whose length
    // grows with the game's screens.
    ASSERT_EQ(RunProgram(folder, "second", "200 screenshot nogate.png\n260 screenshot landing2.png\n", 270), 0);
    const std::string second = ReadAll(folder.File("second.log"));
    // Where the first start showed the gate, the second is already on its way to the landing screen.
    // (The view templates warm up first, a frame each, so by then the launch view may be fading out.)
    EXPECT_FALSE(IsCream(Sample(folder.File("nogate.png"), 270, 300)));
    const auto below = Sample(folder.File("nogate.png"), 270, 880);
    EXPECT_TRUE(IsFelt(below) || IsDark(below));
    EXPECT_GT(GoldShare(folder.File("landing2.png"), 130, 720, 410, 800), 0.5f);
    EXPECT_NE(second.find("step 10: landing screen"), std::string::npos);
    EXPECT_EQ(second.find("[error]"), std::string::npos) << second;
}

} // namespace
} // namespace Velmora::Tests
