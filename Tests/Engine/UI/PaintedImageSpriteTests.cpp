// A sprite painted into a picture of its own uploads that picture as it is and keeps no copy: every new
// texture (a new context, or one that let its textures go) paints it again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Engine/Render/Paint/Image.h"
#include "Engine/Render/RenderContext.h"
#include "Engine/UI/PaintedImageSprite.h"
#include "Engine/UI/UiTextures.h"

using namespace Velmora::Engine;

namespace Velmora::Tests {
namespace {

// Keeps what each upload was given; can let all its textures go, as the headless backend does after a
// screenshot frame.
class UploadSpy : public RenderContext {
public:
    ~UploadSpy() override { UI::UiTextures::ForgetContext(this); }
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
    void LetTexturesGo() { Renew(); }
};

Image Picture(int w, int h, Pixel p) { return Image(w, h, p); }

TEST(PaintedImageSpriteTest, PaintsOnlyForAnUploadAndKeepsNoCopy) {
    UploadSpy ctx;
    int paints = 0;
    auto sprite = UI::PaintedImageSprite(2, 1, [&] {
        ++paints;
        return Picture(2, 1, {1, 2, 3, 4});
    });
    EXPECT_EQ(paints, 0) << "nothing is painted before it is drawn";
    const TextureId id = sprite->Bind(ctx);
    ASSERT_EQ(ctx.uploads.size(), 1u);
    EXPECT_EQ(ctx.uploads[0], (std::vector<std::uint8_t>{1, 2, 3, 4, 1, 2, 3, 4}));
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(sprite->Bind(ctx), id);
    EXPECT_EQ(paints, 1) << "an uploaded sprite draws without painting";

    ctx.LetTexturesGo();
    sprite->Bind(ctx);
    EXPECT_EQ(paints, 2) << "no copy was kept: a new texture paints again";
    EXPECT_EQ(ctx.uploads.back(), ctx.uploads.front()) << "the same picture";

    EXPECT_EQ(sprite->Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4, 1, 2, 3, 4})) << "asked for, it is painted";
    sprite->SetPixels({9, 9, 9, 9, 8, 8, 8, 8});
    ctx.LetTexturesGo();
    sprite->Bind(ctx);
    EXPECT_EQ(ctx.uploads.back(), (std::vector<std::uint8_t>{9, 9, 9, 9, 8, 8, 8, 8})) << "pixels set by hand stay";
    EXPECT_EQ(paints, 3);
}

TEST(PaintedImageSpriteTest, APictureOfTheWrongSizeUploadsPaddedToTheSpritesSize) {
    UploadSpy ctx;
    auto sprite = UI::PaintedImageSprite(2, 2, [] { return Picture(1, 1, {7, 7, 7, 7}); });
    ASSERT_NE(sprite->Bind(ctx), 0u);
    ASSERT_EQ(ctx.uploads.size(), 1u);
    EXPECT_EQ(ctx.uploads[0].size(), 16u) << "never read past the picture's end";
    EXPECT_EQ(sprite->Pixels().size(), 16u);
    auto empty = UI::PaintedImageSprite(1, 1, [] { return Image(); });
    empty->Bind(ctx);
    EXPECT_EQ(ctx.uploads.back(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

} // namespace
} // namespace Velmora::Tests
