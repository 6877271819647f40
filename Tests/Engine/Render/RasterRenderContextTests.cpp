// Our rasteriser's render context: textures, clip and clear as a renderer's, and the surface read back the
// same whatever order its channels are kept in (a window's surface is usually XRGB, with no alpha).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Engine/Render/RasterRenderContext.h"
#include "Engine/UI/UiTextures.h"

using namespace Velmora::Engine;

namespace Velmora::Tests {
namespace {

// Rows of its own in a layout of the test's choosing.
class Rows : public RasterRenderContext {
public:
    Rows(int w, int h, Raster::PixelLayout layout) : m_w(w), m_h(h), m_layout(layout), m_px(static_cast<size_t>(w) * h, 0) {}
    void DrawDebugText(const std::string&, Vector2, int, Color) override {}
    std::uint32_t At(int x, int y) const { return m_px[static_cast<size_t>(y) * m_w + x]; }

protected:
    Target CurrentTarget() const override { return {{const_cast<std::uint32_t*>(m_px.data()), m_w, m_h, m_w}, m_layout}; }

private:
    int m_w, m_h;
    Raster::PixelLayout m_layout;
    std::vector<std::uint32_t> m_px;
};

constexpr Raster::PixelLayout XRGB{16, 8, 0, -1};

void Quad(RenderContext& c, TextureId t, float x0, float y0, float x1, float y1, Color color = Color::White()) {
    const RenderVertex v[4] = {{{x0, y0}, color, {0, 0}}, {{x1, y0}, color, {1, 0}}, {{x1, y1}, color, {1, 1}}, {{x0, y1}, color, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    c.DrawTriangles(t, v, 4, idx, 6);
}

TEST(RasterRenderContextTest, DrawsTexturesThroughTheClipAndReadsBackInAnyChannelOrder) {
    Rows ctx(8, 4, XRGB);
    ctx.Clear(Color::RGBA8(10, 20, 30));
    EXPECT_EQ(ctx.At(0, 0) & 0xFFFFFFu, 0x0A141Eu) << "red, green, blue where the layout puts them";
    const std::vector<std::uint8_t> red{200, 0, 0, 255, 200, 0, 0, 255, 200, 0, 0, 255, 200, 0, 0, 255};
    const TextureId t = ctx.CreateTexture(2, 2, red.data());
    ASSERT_NE(t, 0u);
    ctx.SetClip(Rect{2.7f, 0, 2.9f, 4}); // whole pixels as SDL takes them: x 2 and 3
    Quad(ctx, t, 0, 0, 8, 4);
    ctx.SetClip(std::nullopt);
    const std::vector<std::uint8_t> px = ctx.ReadPixels();
    auto rgba = [&](int x, int y) {
        const size_t at = (static_cast<size_t>(y) * 8 + x) * 4;
        return std::vector<std::uint8_t>(px.begin() + at, px.begin() + at + 4);
    };
    EXPECT_EQ(rgba(1, 1), (std::vector<std::uint8_t>{10, 20, 30, 255})) << "outside the clip; opaque with no alpha kept";
    EXPECT_EQ(rgba(2, 1), (std::vector<std::uint8_t>{200, 0, 0, 255}));
    EXPECT_EQ(rgba(3, 3), (std::vector<std::uint8_t>{200, 0, 0, 255}));
    EXPECT_EQ(rgba(4, 1), (std::vector<std::uint8_t>{10, 20, 30, 255}));

    ctx.SetClip(Rect{0, 0, 1, 1});
    ctx.Clear(Color::Black());
    EXPECT_EQ(ctx.At(7, 3) & 0xFFFFFFu, 0u) << "a clear covers the whole surface, whatever the clip";
    ctx.SetClip(std::nullopt);

    ctx.DestroyTexture(t);
    Quad(ctx, t, 0, 0, 8, 4);
    EXPECT_EQ(ctx.At(5, 2) & 0xFFFFFFu, 0u) << "a texture that is gone draws nothing";
}

TEST(RasterRenderContextTest, LettingTexturesGoRenewsTheContextAndItsKeptCopy) {
    Rows ctx(4, 4, {});
    const std::uint64_t serial = ctx.Serial();
    const std::vector<std::uint8_t> px(4 * 4 * 4, 255);
    ctx.CreateTexture(4, 4, px.data());
    EXPECT_GE(ctx.TextureBytes(), 64u);
    ctx.Clear(Color::RGBA8(1, 2, 3));
    const std::uint64_t stamp = ctx.SaveSnapshot();
    ASSERT_NE(stamp, 0u);
    ctx.Clear(Color::RGBA8(9, 9, 9));
    ASSERT_TRUE(ctx.RestoreSnapshot(stamp));
    EXPECT_EQ(ctx.ReadPixels()[0], 1) << "the kept copy put back";
    const std::uint64_t changes = ctx.TextureChanges();
    ctx.ReleaseTextures();
    EXPECT_NE(ctx.Serial(), serial) << "whatever kept an id on it uploads again";
    EXPECT_EQ(ctx.TextureBytes(), 0u);
    EXPECT_GT(ctx.TextureChanges(), changes);
    EXPECT_FALSE(ctx.RestoreSnapshot(stamp)) << "the copy went with the textures";
    UI::UiTextures::ForgetContext(&ctx);
}

} // namespace
} // namespace Velmora::Tests
