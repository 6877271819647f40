/*
 * Tests how pixel sources become textures, first by counting and then by drawing. RecordingContext
 * stands in for a backend, so the first test can tell a create, an update and a reuse apart and
 * inspect the uploaded bytes. The second test renders real text offscreen, makes the shared glyph
 * atlas grow, and requires the text drawn earlier to look exactly the same.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/UI/FontAtlas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Engine/UI/UiTextures.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

// Keeps a copy of every upload, as a real backend would.
class RecordingContext : public RenderContext {
public:
    // Resolve calls hand this context to UiTextures, so it has itself forgotten there before its
    // memory goes.
    ~RecordingContext() override { UiTextures::ForgetContext(this); }
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    void Clear(Color) override {}
    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override {
        ++creates;
        // Incremented before use, so the first id is 1 and 0 stays free to mean "no texture",
        // which the test's ASSERT_NE relies on.
        TextureId id = ++m_next;
        // UpdateTexture receives no dimensions, so the byte count is kept per id here. A 2 x 2
        // texture gives 16.
        sizes[id] = static_cast<size_t>(width) * height * 4;
        pixels[id].assign(rgba, rgba + sizes[id]);
        return id;
    }
    void UpdateTexture(TextureId id, const std::uint8_t* rgba) override {
        ++updates;
        pixels[id].assign(rgba, rgba + sizes[id]);
    }
    void DestroyTexture(TextureId id) override { ++destroys; pixels.erase(id); }
    void DrawTriangles(TextureId, const RenderVertex*, int, const int*, int) override {}
    void SetClip(std::optional<Rect>) override {}
    void DrawDebugText(const std::string&, Vector2, int, Color) override {}

    int creates = 0, updates = 0, destroys = 0;
    std::map<TextureId, size_t> sizes;
    std::map<TextureId, std::vector<std::uint8_t>> pixels;

private:
    TextureId m_next = 0;
};

// Builds the expected RGBA upload for one-byte coverage: {0, 40} becomes {255, 255, 255, 0, 255,
// 255, 255, 40}.
std::vector<std::uint8_t> WhiteWithAlpha(const std::vector<std::uint8_t>& coverage) {
    std::vector<std::uint8_t> out;
    for (std::uint8_t c : coverage) out.insert(out.end(), {255, 255, 255, c});
    return out;
}

TEST(UiTexturesTest, CoverageSourcesUploadAsWhiteWithAlphaOnlyWhenTheVersionOrSizeChanges) {
    RecordingContext ctx;
    const std::uint64_t id = UiTextures::NewSourceId();
    std::vector<std::uint8_t> coverage{0, 40, 200, 255};

    TextureId t = UiTextures::ResolveCoverage(ctx, id, 2, 2, 1, coverage.data());
    ASSERT_NE(t, 0u);
    EXPECT_EQ(ctx.pixels[t], WhiteWithAlpha(coverage));
    EXPECT_EQ(UiTextures::ResolveCoverage(ctx, id, 2, 2, 1, coverage.data()), t);
    EXPECT_EQ(ctx.creates, 1);
    EXPECT_EQ(ctx.updates, 0) << "same version: nothing is uploaded";

    // The buffer changes in place behind the same pointer, so the version passed below, 2 instead
    // of 1, is what announces the new content. The texture id must survive the update.
    coverage[0] = 9;
    EXPECT_EQ(UiTextures::ResolveCoverage(ctx, id, 2, 2, 2, coverage.data()), t);
    EXPECT_EQ(ctx.updates, 1);
    EXPECT_EQ(ctx.pixels[t], WhiteWithAlpha(coverage));

    // The height goes from 2 to 4, so the old texture's 16 bytes cannot hold the 32 now needed.
    std::vector<std::uint8_t> taller{1, 2, 3, 4, 5, 6, 7, 8};
    TextureId grown = UiTextures::ResolveCoverage(ctx, id, 2, 4, 3, taller.data());
    EXPECT_EQ(ctx.destroys, 1) << "a new size re-creates the texture";
    EXPECT_EQ(ctx.pixels[grown], WhiteWithAlpha(taller));

    // RGBA sources pass through unchanged.
    std::vector<std::uint8_t> rgba{1, 2, 3, 4};
    TextureId plain = UiTextures::Resolve(ctx, UiTextures::NewSourceId(), 1, 1, 1, rgba.data());
    EXPECT_EQ(ctx.pixels[plain], rgba);
}

class FontAtlasTexturesTest : public UiFixture {};

TEST_F(FontAtlasTexturesTest, TextDrawsTheSameAfterItsAtlasGrowsForOtherText) {
    OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.Valid());
    // A pixel size no other test uses, so this atlas starts empty.
    const float size = 77;
    Canvas* canvas = MakeCanvas("Canvas");
    auto makeLabel = [&](const char* name, const std::string& text, Vector2 centre) {
        auto* rt = RectTransform::Create(name, &canvas->Owner());
        rt->SetSizeDelta({1000, 500});
        rt->SetAnchoredPosition(centre);
        auto* label = rt->Owner().AddComponent<Label>();
        label->SetFontSize(size);
        label->SetColor(Color::White());
        label->SetText(text);
        return label;
    };
    makeLabel("First", "Ag", {0, 600});
    Canvas::ForceUpdateCanvases();
    // Redraws the whole frame and samples every second pixel both ways, 250 rows of 500. The two
    // labels are centred 1000 units apart and are 500 high, so the second one does not overlap the
    // first.
    auto snapshot = [&] {
        target.Context().Clear(Color::Black());
        FrameLoop::Draw(target.Context());
        std::vector<Color> px;
        for (int y = 100; y < 600; y += 2)
            for (int x = 40; x < 1040; x += 2) px.push_back(target.ReadPixel(x, y));
        return px;
    };
    std::vector<Color> before = snapshot();
    FontAtlas* atlas = FontAtlas::Get(false, static_cast<int>(size));
    ASSERT_NE(atlas, nullptr);
    const int heightBefore = atlas->Height();
    // Coverage holds one byte per atlas pixel.
    ASSERT_EQ(atlas->Coverage().size(), static_cast<size_t>(atlas->Width()) * atlas->Height());

    makeLabel("Second", "BCDEFHIJKLMNOPQRSTUVWXYZ bcdefhijklmnopqrstuvwxyz 0123456789", {0, -400});
    Canvas::ForceUpdateCanvases();
    std::vector<Color> after = snapshot();
    EXPECT_GT(atlas->Height(), heightBefore) << "the second text needs more shelves";
    ASSERT_EQ(after.size(), before.size());
    int inked = 0, differing = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        // Counts bright pixels in the first snapshot, since two entirely black frames would also
        // compare as equal and prove nothing.
        inked += before[i].r > 0.5f ? 1 : 0;
        differing += before[i] == after[i] ? 0 : 1;
    }
    EXPECT_GT(inked, 50);
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace Velmora::Tests
