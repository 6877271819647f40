// A sprite painted into a picture of its own uploads that picture as it is and keeps no copy: every new
// texture (a new context, or one that let its textures go) paints it again.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Render/Paint/Image.h"
#include "Engine/Render/RenderContext.h"
#include "Engine/UI/PaintedImageSprite.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/UiTextures.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;

namespace Velmora::Tests {
namespace {

// Keeps what each upload was given; can let all its textures go, as the headless backend does after a
// screenshot frame.
class UploadSpy : public RenderContext {
public:
    ~UploadSpy() override { UI::UiTextures::ForgetContext(this); }
    std::vector<std::vector<std::uint8_t>> uploads;
    std::vector<std::pair<int, int>> sizes;
    int Width() const override { return 64; }
    int Height() const override { return 64; }
    void Clear(Color) override {}
    TextureId CreateTexture(int w, int h, const std::uint8_t* rgba) override {
        uploads.emplace_back(rgba, rgba + static_cast<size_t>(w) * h * 4);
        sizes.emplace_back(w, h);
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

// A sprite painted to fit paints no larger than it is drawn, in steps of √2 down to a quarter of its size.
TEST(PaintedImageSpriteTest, AFittedSpritePaintsAtTheStepAboveItsDrawnSize) {
    auto sprite = UI::FittedImageSprite(1080, 1920, [](int w, int h) { return Picture(w, h, {1, 2, 3, 4}); });
    const struct {
        Vector2 drawn;
        std::pair<int, int> painted;
    } cases[] = {
        {{1080, 1920}, {1080, 1920}}, {{540, 960}, {540, 960}},   {{540.4f, 960.4f}, {540, 960}}, // rounding aside
        {{607, 1080}, {764, 1358}},   {{541, 962}, {764, 1358}},  {{3000, 4000}, {1080, 1920}},   // never above full
        {{0, 0}, {270, 480}},         {{100, 1000}, {764, 1358}},                                 // the larger need
    };
    for (const auto& c : cases)
        EXPECT_EQ(sprite->FittedSize(c.drawn), c.painted) << c.drawn.x << " x " << c.drawn.y;
    auto bordered = UI::FittedImageSprite(64, 64, [](int w, int h) { return Picture(w, h, {}); }, 100.0f, {8, 8, 8, 8});
    EXPECT_EQ(bordered->FittedSize({16, 16}), std::make_pair(64, 64)) << "a border is in pixels: always full size";
    EXPECT_EQ(UI::PaintedImageSprite(64, 64, [] { return Picture(64, 64, {}); })->FittedSize({16, 16}),
              std::make_pair(64, 64));
}

// Another sprite let go (its texture destroyed at the next upload) does not make a painted sprite that already
// has its texture paint again.
TEST(PaintedImageSpriteTest, ASpriteLetGoMeanwhileDoesNotPaintTheOthersAgain) {
    UploadSpy ctx;
    int paints = 0;
    auto fitted = UI::FittedImageSprite(64, 64, [&](int w, int h) {
        ++paints;
        return Picture(w, h, {1, 2, 3, 255});
    });
    auto painted = UI::PaintedImageSprite(8, 8, [&] {
        ++paints;
        return Picture(8, 8, {4, 5, 6, 255});
    });
    const TextureId fittedId = fitted->Bind(ctx, {64, 64}), paintedId = painted->Bind(ctx);
    ASSERT_EQ(paints, 2);
    for (int round = 0; round < 2; ++round) {
        auto gone = UI::UiSprite::FromPixels(1, 1, {0, 0, 0, 255});
        gone->Bind(ctx);
        gone.reset();
        EXPECT_EQ(round == 0 ? fitted->Bind(ctx, {64, 64}) : painted->Bind(ctx), round == 0 ? fittedId : paintedId);
        EXPECT_EQ(paints, 2) << "round " << round;
    }
}

class FittedSpriteOnACanvasTest : public UiFixture {};

// On a half-size screen a full-screen picture is painted at half size; it grows when drawn more than a
// third larger, keeps its texture when drawn smaller again, and paints afresh at the size needed once its
// texture is let go.
TEST_F(FittedSpriteOnACanvasTest, TheCanvasDrawsItAtTheSizeTheScreenShows) {
    Screen::SetSize(540, 960);
    UploadSpy ctx;
    std::vector<std::pair<int, int>> painted;
    auto sprite = UI::FittedImageSprite(1080, 1920, [&](int w, int h) {
        painted.emplace_back(w, h);
        return Picture(w, h, {9, 9, 9, 255});
    });
    UI::Canvas* canvas = MakeCanvas("Canvas");
    UI::Image* image = MakeImage("Backdrop", canvas->Owner(), {1080, 1920});
    image->SetSprite(sprite);
    using Sizes = std::vector<std::pair<int, int>>;

    FrameLoop::Draw(ctx);
    FrameLoop::Draw(ctx);
    EXPECT_EQ(painted, (Sizes{{540, 960}})) << "painted once, at the size drawn";
    EXPECT_EQ(ctx.sizes, (Sizes{{540, 960}}));

    image->Owner().GetTransform().SetLocalScale({1.3f, 1.3f, 1});
    FrameLoop::Draw(ctx);
    EXPECT_EQ(painted.size(), 1u) << "drawn a little larger for a moment (a zoom), it keeps its texture";
    image->Owner().GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    FrameLoop::Draw(ctx);
    image->Owner().GetTransform().SetLocalScale({1, 1, 1});
    FrameLoop::Draw(ctx);
    EXPECT_EQ(painted, (Sizes{{540, 960}, {1080, 1920}})) << "grown when drawn larger, kept when drawn smaller";
    image->Owner().GetTransform().SetLocalScale({3, 3, 1});
    FrameLoop::Draw(ctx);
    FrameLoop::Draw(ctx);
    EXPECT_EQ(painted.size(), 2u) << "at full size it is drawn however large, never painted again";

    // A picture not painted to fit, drawn at twice its size frame after frame, is painted once.
    int plainPaints = 0;
    UI::Image* icon = MakeImage("Icon", canvas->Owner(), {64, 64});
    icon->SetSprite(UI::PaintedImageSprite(32, 32, [&] {
        ++plainPaints;
        return Picture(32, 32, {1, 1, 1, 255});
    }));
    for (int frame = 0; frame < 3; ++frame) FrameLoop::Draw(ctx);
    EXPECT_EQ(plainPaints, 1);
    image->Owner().GetTransform().SetLocalScale({1, 1, 1});

    ctx.LetTexturesGo();
    FrameLoop::Draw(ctx);
    EXPECT_EQ(painted.back(), std::make_pair(540, 960)) << "a new texture paints at the size now needed";
    EXPECT_EQ(sprite->Pixels().size(), 1080u * 1920u * 4u) << "its pixels are the full picture";
}

// Pieces of a fitted picture drawn through uv rects (a scene's picture continued past its frame: mirrored
// copies, its top row drawn on as a strip, bands of its ground) paint the picture at the scale the screen
// shows it at, not at full size: a strip of one texel row is stretched, and asks for no texels along it.
TEST_F(FittedSpriteOnACanvasTest, PiecesThroughUvRectsPaintThePictureAtTheScaleTheyShowIt) {
    Screen::SetSize(540, 960);
    const struct {
        const char* piece;
        Vector2 size;
        Rect uv;
        std::pair<int, int> painted;
    } cases[] = {
        {"the whole picture", {1080, 1920}, {0, 0, 1, 1}, {540, 960}},
        {"a mirrored copy", {1080, 1920}, {1, 0, -1, 1}, {540, 960}},
        {"its top row drawn on upward", {1080, 600}, {0, 1 - 1.0f / 1920, 1, 1.0f / 1920}, {540, 960}},
        {"a band of its ground, flipped", {1080, 480}, {0, 0.25f, 1, -0.25f}, {540, 960}},
        {"a quarter of it at twice the scale", {1080, 1920}, {0, 0, 0.5f, 0.5f}, {1080, 1920}},
    };
    UI::Canvas* canvas = MakeCanvas("Canvas");
    for (const auto& c : cases) {
        UploadSpy ctx;
        std::vector<std::pair<int, int>> painted;
        auto sprite = UI::FittedImageSprite(1080, 1920, [&](int w, int h) {
            painted.emplace_back(w, h);
            return Picture(w, h, {9, 9, 9, 255});
        });
        auto* rt = UI::RectTransform::Create(c.piece, &canvas->Owner());
        rt->SetSizeDelta(c.size);
        auto* piece = rt->Owner().AddComponent<UI::RawImage>();
        piece->SetTexture(sprite);
        piece->SetUvRect(c.uv);
        FrameLoop::Draw(ctx);
        EXPECT_EQ(painted, (std::vector<std::pair<int, int>>{c.painted})) << c.piece;
        rt->Owner().SetActive(false);
    }
}

} // namespace
} // namespace Velmora::Tests
