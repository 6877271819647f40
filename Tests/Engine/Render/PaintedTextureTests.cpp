// Textures painted on first use: made from their size and their painter alone, painted only when something
// draws them or asks for their pixels.
#include <gtest/gtest.h>

#include <array>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;

namespace {

// A 16 × 16 picture with fine detail (every third pixel opaque red), which a mipmap level averages.
Image Checker() {
    Image image(16, 16);
    for (int i = 0; i < 16 * 16; ++i)
        if (i % 3 == 0) image.Pixels()[static_cast<size_t>(i)] = {255, 0, 0, 255};
    return image;
}

class PaintedTexture : public Velmora::Tests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(100, 100);
        auto* c = SceneObject::Create("Main Camera");
        c->GetTransform().SetPosition({0, 0, -10});
        c->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
        m_renderer = SceneObject::Create("s")->AddComponent<SpriteRenderer>();
    }
    // What `sprite` looks like drawn into `target` at a few points (10 px per unit, origin at the centre).
    std::vector<std::array<std::uint8_t, 4>> Draw(SoftwareRenderTarget& target, const std::shared_ptr<Sprite>& sprite) {
        m_renderer->SetSprite(sprite);
        RenderSystem::DrawFrame(target.Context());
        std::vector<std::array<std::uint8_t, 4>> seen;
        for (float x : {-0.15f, 0.05f, 0.15f})
            for (float y : {-0.15f, 0.05f}) seen.push_back(target.ReadPixel(static_cast<int>(50 + x * 10), static_cast<int>(50 - y * 10)));
        return seen;
    }
    SpriteRenderer* m_renderer = nullptr;
};

TEST_F(PaintedTexture, IsPaintedOnlyWhenFirstDrawnThenOncePerContextAndDrawsAsItsPixelsWould) {
    int paints = 0;
    // 40 px a unit drawn at 10 px a unit: a quarter of its size, so mipmap levels are drawn.
    auto painted = Sprite::Painted(16, 16, [&] { ++paints; return Checker(); }, {0.5f, 0.5f}, 40.0f, "checker");
    const Image checker = Checker();
    auto kept = Sprite::FromPixels(16, 16, checker.Bytes(), {0.5f, 0.5f}, 40.0f);
    for (auto* s : {&kept, &painted}) (*s)->GetTexture()->EnableMipmaps();
    EXPECT_EQ(painted->name, "checker");
    EXPECT_EQ(painted->Size().x, kept->Size().x);
    EXPECT_FALSE(painted->GetTexture()->HoldsPixels());
    EXPECT_FALSE(painted->GetTexture()->IsSolidWhite());
    EXPECT_EQ(paints, 0) << "made from its size alone";
    for (int context = 1; context <= 2; ++context) {
        SoftwareRenderTarget target(100, 100);
        ASSERT_TRUE(target.Valid());
        EXPECT_EQ(Draw(target, painted), Draw(target, kept)) << "context " << context;
        EXPECT_EQ(Draw(target, painted), Draw(target, kept)) << "drawn again in context " << context;
        EXPECT_EQ(paints, context) << "painted once for each context, the mipmaps made from that painting";
        EXPECT_EQ(painted->GetTexture()->PaintCount(), context);
        EXPECT_FALSE(painted->GetTexture()->HoldsPixels()) << "let go once uploaded";
    }
    const auto& px = painted->GetTexture()->Pixels();
    EXPECT_TRUE(std::equal(px.begin(), px.end(), checker.Bytes())) << "asked for, the pixels are painted again";
    EXPECT_EQ(paints, 3);
}

// A painter that gives another size than announced is a fault of the art: it is logged and the picture kept
// at its top-left corner in the announced size, each row where it belongs (not sheared, not overrun).
TEST_F(PaintedTexture, OneOfAnotherSizeIsLoggedAndFittedRowByRow) {
    struct Case { int width, height; };
    for (Case painted : {Case{3, 2}, Case{6, 5}, Case{0, 0}}) {
        Log::ClearCaptured();
        auto texture = Texture::Painted(4, 3, [&] {
            Image image(painted.width, painted.height);
            for (int y = 0; y < painted.height; ++y)
                for (int x = 0; x < painted.width; ++x) image.Set(x, y, {static_cast<std::uint8_t>(10 * x + 1), static_cast<std::uint8_t>(y + 1), 0, 255});
            return image;
        }, "sample");
        const auto& px = texture->Pixels();
        ASSERT_EQ(px.size(), 4u * 3u * 4u);
        EXPECT_TRUE(Log::Contains("[Texture] painted sample is " + std::to_string(painted.width) + "x" + std::to_string(painted.height),
                                  LogLevel::Warning));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const std::uint8_t* p = &px[static_cast<size_t>((y * 4 + x) * 4)];
                const bool inside = x < painted.width && y < painted.height;
                EXPECT_EQ(p[0], inside ? 10 * x + 1 : 0) << x << "," << y << " of " << painted.width << "x" << painted.height;
                EXPECT_EQ(p[1], inside ? y + 1 : 0);
                EXPECT_EQ(p[3], inside ? 255 : 0);
            }
    }
    Log::ClearCaptured();
    auto right = Texture::Painted(2, 2, [] { return Image(2, 2, {1, 2, 3, 4}); });
    EXPECT_EQ(right->Pixels()[4], 1);
    EXPECT_FALSE(Log::Contains("[Texture]")) << "a painting of the announced size is taken as it is";
}

} // namespace
