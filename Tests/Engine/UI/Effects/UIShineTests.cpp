#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Animation/Tween.h"
#include "Engine/UI/Effects/UIShine.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Engine/UI/UiShapes.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

class UIShineTests : public UiFixture {
protected:
    // Screen pixel of a point given in canvas units from the screen centre (y up).
    static Color At(OffscreenTarget& t, float x, float y) {
        return t.ReadPixel(static_cast<int>(std::lround(540 + x)), static_cast<int>(std::lround(960 - y)));
    }
    static void Draw(OffscreenTarget& t) {
        t.Context().Clear(Color::Black());
        FrameLoop::Draw(t.Context());
    }
    static bool Same(Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
    }
};

TEST_F(UIShineTests, BandLightensTheImageOnlyWhereItLiesAndOnlyInsideTheSpriteShape) {
    OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.Valid());
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Disc", canvas->Owner(), {200, 200});
    image->SetSprite(UiShapes::Icon(IconKind::Circle, 200));
    image->SetColor(Color{0.3f, 0.3f, 0.6f, 1});
    auto* shine = image->Owner().AddComponent<UIShine>();
    ASSERT_EQ(shine->Target(), image);
    Step(1);

    // Probes: the centre, the far left and right of the disc, and a corner of the rect outside the disc that
    // the leaning band crosses at its middle position (100·tan 25° ≈ 47 to the right at the top edge).
    struct Probe {
        float x, y;
    };
    const Probe centre{0, 0}, left{-85, 0}, right{85, 0}, outsideDisc{47, 97};
    Draw(target);
    Color base[4] = {At(target, centre.x, centre.y), At(target, left.x, left.y), At(target, right.x, right.y),
                     At(target, outsideDisc.x, outsideDisc.y)};
    EXPECT_TRUE(Same(base[3], Color::Black()));

    shine->SetEffectFactor(0.5f);
    Draw(target);
    Color c = At(target, centre.x, centre.y);
    EXPECT_GT(c.r, base[0].r + 0.3f); // towards white
    EXPECT_GT(c.b, base[0].b + 0.2f);
    EXPECT_TRUE(Same(At(target, left.x, left.y), base[1]));
    EXPECT_TRUE(Same(At(target, right.x, right.y), base[2]));
    EXPECT_TRUE(Same(At(target, outsideDisc.x, outsideDisc.y), Color::Black()));

    // Early in the sweep the band lies over the left side only.
    shine->SetEffectFactor(0.3f);
    Draw(target);
    EXPECT_GT(At(target, -60, 20).r, base[1].r + 0.3f);
    EXPECT_TRUE(Same(At(target, centre.x, centre.y), base[0]));
    EXPECT_TRUE(Same(At(target, right.x, right.y), base[2]));

    // Both ends of the sweep draw nothing at all.
    for (float f : {0.0f, 1.0f}) {
        shine->SetEffectFactor(f);
        EXPECT_TRUE(shine->BuildPieces(nullptr).empty());
    }
}

TEST_F(UIShineTests, BandOnALabelTouchesOnlyGlyphPixels) {
    OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.Valid());
    Canvas* canvas = MakeCanvas("Canvas");
    auto* rt = RectTransform::Create("Title", &canvas->Owner());
    rt->SetSizeDelta({400, 100});
    auto* label = rt->Owner().AddComponent<Label>();
    label->SetText("<b>SHINY</b>");
    label->SetFontSize(80);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color{0.5f, 0.4f, 0.1f, 1});
    auto* shine = rt->Owner().AddComponent<UIShine>();
    shine->SetWidth(0.5f);
    Step(1);
    Draw(target);
    const int X0 = 340, Y0 = 910, W = 400, H = 100;
    std::vector<Color> base;
    for (int y = Y0; y < Y0 + H; ++y)
        for (int x = X0; x < X0 + W; ++x) base.push_back(target.ReadPixel(x, y));
    auto inked = [&](int x, int y) {
        return x >= X0 && x < X0 + W && y >= Y0 && y < Y0 + H &&
               !Same(base[static_cast<size_t>((y - Y0) * W + (x - X0))], Color::Black());
    };
    shine->SetEffectFactor(0.5f);
    Draw(target);
    // The band lights glyph pixels only. Background next to a glyph may pick up its edge: the software
    // rasteriser samples the cut triangles a fraction of a texel apart from the glyph's whole quads.
    int changed = 0, changedBackground = 0;
    for (int y = Y0; y < Y0 + H; ++y)
        for (int x = X0; x < X0 + W; ++x) {
            Color now = target.ReadPixel(x, y);
            if (Same(now, base[static_cast<size_t>((y - Y0) * W + (x - X0))])) continue;
            ++changed;
            if (!inked(x, y) && !inked(x - 1, y) && !inked(x + 1, y) && !inked(x, y - 1) && !inked(x, y + 1))
                ++changedBackground;
        }
    EXPECT_GT(changed, 200);
    EXPECT_EQ(changedBackground, 0);
}

TEST_F(UIShineTests, FactorIsClampedTweenableAndTheShineDiesWithItsGraphic) {
    TweenSystem::Install();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Button", canvas->Owner(), {300, 100});
    auto* shine = image->Owner().AddComponent<UIShine>();
    shine->SetEffectFactor(1.7f);
    EXPECT_EQ(shine->EffectFactor(), 1.0f);
    shine->SetEffectFactor(-1);
    EXPECT_EQ(shine->EffectFactor(), 0.0f);
    Tweens::FloatFromTo(*shine, 0, 1, 1.0f, [shine](float v) { shine->SetEffectFactor(v); }).SetEase(Ease::Linear);
    Step(2, 0.25f);
    EXPECT_NEAR(shine->EffectFactor(), 0.5f, 1e-4f);
    EXPECT_FALSE(shine->BuildPieces(nullptr).empty());

    // The graphic goes: the band has nothing to lie on (once logged), and drawing goes on cleanly.
    SceneObject::Destroy(image);
    Step(1);
    EXPECT_EQ(shine->Target(), nullptr);
    EXPECT_TRUE(shine->BuildPieces(nullptr).empty());
    EXPECT_TRUE(Log::Contains("[UIShine] no graphic before the shine"));
    Handle<UIShine> handle(shine);
    SceneObject::Destroy(&shine->Owner());
    Step(2, 0.25f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(TweenSystem::RunningCount(), 0u);
}

} // namespace
} // namespace Velmora::Tests
