// A painted sprite lets its pixels go once they are uploaded (the texture holds them) and paints them again
// only when they are asked for later; drawing it again does not repaint.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Engine/Render/RenderContext.h"
#include "Engine/UI/UiSprite.h"
#include "Engine/UI/UiTextures.h"

using namespace Velmora::Engine;
using Velmora::Engine::UI::UiSprite;

namespace Velmora::Tests {
namespace {

// Keeps what each upload was given.
class UploadSpy : public RenderContext {
public:
    std::vector<std::vector<std::uint8_t>> uploads;
    int Width() const override { return 64; }
    int Height() const override { return 64; }
    void Clear(Color) override {}
    TextureId CreateTexture(int w, int h, const std::uint8_t* rgba) override {
        uploads.emplace_back(rgba, rgba + static_cast<size_t>(w) * h * 4);
        return static_cast<TextureId>(uploads.size());
    }
    void UpdateTexture(TextureId, const std::uint8_t*) override {}
    void DestroyTexture(TextureId) override {}
    void DrawTriangles(TextureId, const RenderVertex*, int, const int*, int) override {}
    void SetClip(std::optional<Rect>) override {}
    void DrawDebugText(const std::string&, Vector2, int, Color) override {}
};

TEST(PaintedSpriteUploadTest, UploadedPixelsAreLetGoAndPaintedAgainOnlyWhenAskedFor) {
    UploadSpy ctx;
    int paints = 0;
    auto sprite = UiSprite::Painted(1, 1, [&] {
        ++paints;
        return std::vector<std::uint8_t>{1, 2, 3, 4};
    });
    const TextureId id = sprite->Bind(ctx);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(ctx.uploads.size(), 1u);
    EXPECT_EQ(ctx.uploads[0], (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(paints, 1);

    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(sprite->Bind(ctx), id);
    EXPECT_EQ(paints, 1) << "drawing an uploaded sprite needs no pixels";
    EXPECT_EQ(ctx.uploads.size(), 1u);

    EXPECT_EQ(sprite->Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4})) << "asked for, they are painted again";
    EXPECT_EQ(paints, 2);

    // Pixels set by hand are not painted over: they stay, and a new version uploads them.
    sprite->SetPixels({9, 9, 9, 9});
    sprite->Bind(ctx);
    EXPECT_EQ(sprite->Pixels(), (std::vector<std::uint8_t>{9, 9, 9, 9}));
    EXPECT_EQ(paints, 2);
    UI::UiTextures::ForgetContext(&ctx);
}

} // namespace
} // namespace Velmora::Tests
