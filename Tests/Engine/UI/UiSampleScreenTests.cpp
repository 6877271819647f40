#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "Engine/UI/OffscreenTarget.h"
#include "Tests/Engine/UI/UiFixture.h"
#include "tools/uisample/SampleScreen.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

class UiSampleScreenTests : public UiFixture {};

// Renders the sample screen headless and writes it as a PNG (VELMORA_UI_SAMPLE names the file).
TEST_F(UiSampleScreenTests, RendersTheSampleScreenToAPng) {
    OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.Valid());
    Canvas* canvas = Tools::UiSample::Build();
    Step(2);
    target.Context().Clear(Color::Black());
    FrameLoop::Draw(target.Context());
    const char* env = std::getenv("VELMORA_UI_SAMPLE");
    std::string path = env && *env ? env : "/tmp/velmora_ui_sample.png";
    EXPECT_TRUE(target.SavePng(path));
    if (const char* crop = std::getenv("VELMORA_UI_SAMPLE_CROP")) {
        int x = 0, y = 0, w = 0, h = 0;
        if (std::sscanf(crop, "%d,%d,%d,%d", &x, &y, &w, &h) == 4) target.SavePng(path + ".crop.png", x, y, w, h, 4);
    }
    // Background, panel and the green button are where the layout puts them.
    Color corner = target.ReadPixel(10, 10);
    EXPECT_NEAR(corner.b, 68 / 255.0f, 0.02f);
    Color panel = target.ReadPixel(540, 250);
    EXPECT_GT(panel.r, 0.9f);
    auto* claimAll = canvas->Owner().GetComponentsInChildren<Button>().back();
    auto corners = claimAll->Owner().GetComponent<RectTransform>()->GetWorldCorners();
    Color button = target.ReadPixel(static_cast<int>(corners[0].x + 30), static_cast<int>(1920 - corners[0].y - 60));
    EXPECT_GT(button.g, button.r);
}

// The same screen in a half-size window: the canvas scales down and text is rasterised at the new size.
TEST_F(UiSampleScreenTests, RendersAtHalfSize) {
    OffscreenTarget target(540, 960);
    ASSERT_TRUE(target.Valid());
    Canvas* canvas = Tools::UiSample::Build();
    Step(2);
    EXPECT_NEAR(canvas->ScaleFactor(), 0.5f, 1e-4f);
    target.Context().Clear(Color::Black());
    FrameLoop::Draw(target.Context());
    const char* env = std::getenv("VELMORA_UI_SAMPLE");
    std::string path = std::string(env && *env ? env : "/tmp/velmora_ui_sample.png") + ".half.png";
    EXPECT_TRUE(target.SavePng(path));
    if (const char* crop = std::getenv("VELMORA_UI_SAMPLE_CROP")) {
        int x = 0, y = 0, w = 0, h = 0;
        if (std::sscanf(crop, "%d,%d,%d,%d", &x, &y, &w, &h) == 4) target.SavePng(path + ".crop.png", x, y, w, h, 4);
    }
    EXPECT_GT(target.ReadPixel(270, 125).r, 0.9f); // the panel
}

} // namespace
} // namespace Velmora::Tests
