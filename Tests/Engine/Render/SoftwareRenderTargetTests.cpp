// The off-screen target drawn by our rasteriser: a PNG written from it holds exactly the pixels read back, and
// writing one leaves the surface as it was for the frames drawn after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Render/Paint/Image.h"
#include "Engine/Render/SoftwareRenderTarget.h"

using namespace Velmora::Engine;

namespace Velmora::Tests {
namespace {

void Quad(RenderContext& c, float x0, float y0, float x1, float y1, Color color) {
    const RenderVertex v[4] = {{{x0, y0}, color, {0, 0}}, {{x1, y0}, color, {1, 0}}, {{x1, y1}, color, {1, 1}}, {{x0, y1}, color, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    c.DrawTriangles(0, v, 4, idx, 6);
}

// Red, green and blue apart, a translucent blend and a half-transparent clear: any channel swapped or left
// turned shows.
void Draw(RenderContext& c) {
    c.Clear(Color::RGBA8(10, 20, 30, 128));
    Quad(c, 0, 0, 2, 4, Color::RGBA8(250, 40, 5));
    Quad(c, 2, 0, 4, 4, Color::RGBA8(5, 60, 240));
    Quad(c, 1, 1, 5, 3, Color{0.1f, 0.9f, 0.3f, 0.5f});
}

TEST(SoftwareRenderTargetTest, APngHoldsThePixelsReadBackAndLeavesTheSurfaceAsItWas) {
    SoftwareRenderTarget target(6, 4), untouched(6, 4);
    ASSERT_TRUE(target.Valid());
    Draw(target.Context());
    Draw(untouched.Context());
    const std::vector<std::uint8_t> before = target.ReadPixels();

    const std::string path = ::testing::TempDir() + "software_target.png";
    ASSERT_TRUE(target.SavePng(path));
    const Image written = Image::LoadPng(path);
    ASSERT_EQ(written.Width(), 6);
    ASSERT_EQ(written.Height(), 4);
    EXPECT_EQ(std::vector<std::uint8_t>(written.Bytes(), written.Bytes() + before.size()), before);
    EXPECT_EQ(target.ReadPixels(), before) << "the surface is as it was drawn";

    EXPECT_FALSE(target.SavePng("/nonexistent-folder/x.png"));
    EXPECT_EQ(target.ReadPixels(), before) << "also after a write that failed";

    // Drawing on over the surface blends with it as over one never written out.
    Quad(target.Context(), 0, 2, 6, 4, Color{0.8f, 0.2f, 0.6f, 0.4f});
    Quad(untouched.Context(), 0, 2, 6, 4, Color{0.8f, 0.2f, 0.6f, 0.4f});
    EXPECT_EQ(target.ReadPixels(), untouched.ReadPixels());
}

} // namespace
} // namespace Velmora::Tests
