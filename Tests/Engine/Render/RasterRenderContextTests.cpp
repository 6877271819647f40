// Our rasteriser's render context: textures, clip and clear as a renderer's, and the surface read back the
// same whatever order its channels are kept in (a window's surface is usually XRGB, with no alpha).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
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
    // The const_cast is needed because this method is const while the rasteriser writes through
    // the pointer. The last m_w is the row stride in pixels: rows are packed without padding,
    // which At relies on when it computes y * m_w + x.
    Target CurrentTarget() const override { return {{const_cast<std::uint32_t*>(m_px.data()), m_w, m_h, m_w}, m_layout}; }

private:
    int m_w, m_h;
    Raster::PixelLayout m_layout;
    std::vector<std::uint32_t> m_px;
};

// Bit shifts for red, green, blue and alpha; -1 means the layout keeps no alpha. So (10, 20, 30)
// packs as 10 << 16 | 20 << 8 | 30 = 0x0A141E, and checks on raw pixels mask off the top byte.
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
    // Column 4 shows that position and width are truncated separately, 2 and 2. Truncating the far
    // edge instead, 2.7 + 2.9 = 5.6, would have let the red into this column.
    EXPECT_EQ(rgba(4, 1), (std::vector<std::uint8_t>{10, 20, 30, 255}));

    ctx.SetClip(Rect{0, 0, 1, 1});
    ctx.Clear(Color::Black());
    EXPECT_EQ(ctx.At(7, 3) & 0xFFFFFFu, 0u) << "a clear covers the whole surface, whatever the clip";
    ctx.SetClip(std::nullopt);

    ctx.DestroyTexture(t);
    // The surface is black and the clip is lifted, so any red here could only come from the
    // destroyed id.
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
    // Taken just before the release, so the later comparison shows that letting textures go counts
    // as a change in itself.
    const std::uint64_t changes = ctx.TextureChanges();
    ctx.ReleaseTextures();
    EXPECT_NE(ctx.Serial(), serial) << "whatever kept an id on it uploads again";
    EXPECT_EQ(ctx.TextureBytes(), 0u);
    EXPECT_GT(ctx.TextureChanges(), changes);
    EXPECT_FALSE(ctx.RestoreSnapshot(stamp)) << "the copy went with the textures";
    // The context is a local, so its address is handed over while the object still exists.
    UI::UiTextures::ForgetContext(&ctx);
}

// A frame's draws shared out over bands of rows drawn by several threads make the picture the caller alone
// draws: turned textured quads, translucent ones, clips, a texture repainted and a kept copy mid-frame.
TEST(RasterRenderContextTest, DrawsSharedOutOverThreadsMakeTheSamePicture) {
    constexpr int W = 540, H = 960;
    Rows alone(W, H, XRGB), shared(W, H, XRGB);
    alone.SetHelpers(0);
    shared.SetHelpers(3);
    std::vector<std::uint8_t> texels(32 * 48 * 4);
    // Multiplication binds before the xor, and the cast keeps the low byte: a fixed pattern that
    // varies in every channel, alpha included.
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<std::uint8_t>(i * 37 ^ (i >> 3));
    // Starts at an alpha byte and steps three texels, so every third texel is opaque and the rest
    // keep their patterned alpha.
    for (size_t i = 3; i < texels.size(); i += 12) texels[i] = 255;
    std::mt19937 rng(5);
    for (int frame = 0; frame < 3; ++frame) {
        const std::uint32_t seed = rng();
        // Differs from texels in one byte, the red of texel number frame. Xor with a non-zero
        // value always changes it.
        std::vector<std::uint8_t> repainted = texels;
        repainted[static_cast<size_t>(frame) * 4] ^= 0x5A;
        for (Rows* ctx : {&alone, &shared}) {
            // Each context gets a fresh generator from the same seed, so both replay identical
            // draws. The number of calls to u must depend on q alone, or the two pictures would
            // part for reasons unrelated to threads.
            std::mt19937 r(seed);
            auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(r); };
            if (frame == 0) ASSERT_EQ(ctx->CreateTexture(32, 48, texels.data()), 1u);
            ctx->Clear(Color::RGBA8(20, 60, 40));
            for (int q = 0; q < 300; ++q) {
                // Halfway through the 300 quads: those before must show the old texels and those
                // after the new ones, even where drawing is shared out.
                if (q == 150) ctx->UpdateTexture(1, repainted.data());
                if (q % 50 == 0) ctx->SetClip(Rect{u(0, 200), u(0, 400), u(100, 540), u(200, 960)});
                if (q % 50 == 25) ctx->SetClip(std::nullopt);
                // Centres reach 50 pixels past each side of the 540 by 960 surface, so some quads
                // are cut by its edges.
                const float cx = u(-50, 590), cy = u(-50, 1010), w = u(4, 200), h = u(4, 260), turn = u(-0.6f, 0.6f);
                const float cs = std::cos(turn), sn = std::sin(turn);
                auto at = [&](float dx, float dy) { return Vector2{cx + dx * cs - dy * sn, cy + dx * sn + dy * cs}; };
                const Color c{u(0, 1), u(0, 1), u(0, 1), q % 3 ? 1.0f : u(0.1f, 0.9f)};
                const RenderVertex v[4] = {{at(-w / 2, -h / 2), c, {0, 0}}, {at(w / 2, -h / 2), c, {1, 0}},
                                           {at(w / 2, h / 2), c, {1, 1}}, {at(-w / 2, h / 2), c, {0, 1}}};
                const int idx[6] = {0, 1, 2, 0, 2, 3};
                // Every fourth quad passes texture 0 and the others texture 1, the id asserted in
                // the first frame.
                ctx->DrawTriangles(q % 4 ? 1 : 0, v, 4, idx, 6);
            }
            ctx->SaveSnapshot();
            ctx->Flush();
        }
        ASSERT_EQ(shared.ReadPixels(), alone.ReadPixels()) << "frame " << frame;
        // Both contexts still hold the repainted texture, so the next frame must build on it; the
        // one-byte changes add up.
        texels = repainted;
    }
    UI::UiTextures::ForgetContext(&alone);
    UI::UiTextures::ForgetContext(&shared);
}

} // namespace
} // namespace Velmora::Tests
