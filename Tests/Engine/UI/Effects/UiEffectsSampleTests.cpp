/*
 * Puts the shine, trail and particle effects into one scene, saves it as a PNG and checks a few
 * counts and pixels. Static helpers build boxes, rounded panels and labels. The test assembles the
 * scene, steps frames while moving a coin, and then draws once into the offscreen target. That
 * order matters: trail points and particles build up during the steps, and the pixel checks read
 * what the one draw left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Engine/UI/Effects/UIParticleEmitter.h"
#include "Engine/UI/Effects/UIShine.h"
#include "Engine/UI/Effects/UITrail.h"
#include "Engine/UI/Effects/UiEffectSprites.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Engine/UI/UiShapes.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

class UiEffectsSampleTests : public UiFixture {
protected:
    static RectTransform* Box(const char* name, SceneObject& parent, Vector2 size, Vector2 pos) {
        auto* rt = RectTransform::Create(name, &parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    static Image* Panel(RectTransform* rt, Color color, float radius, bool shadow) {
        UiShapes::PanelStyle s;
        // The sprite is drawn sliced, so its middle stretches and a small texture serves a box of
        // any size. Radius 40 gives 40 * 2 + 24 = 104 a side; with a shadow it is 140.
        s.width = s.height = static_cast<int>(radius * 2 + 24 + (shadow ? 36 : 0));
        s.radius = radius;
        if (shadow) {
            s.shadow = Color{0, 0, 0, 0.35f};
            s.shadowBlur = 14;
            s.shadowOffsetY = 6;
        }
        auto* img = rt->Owner().AddComponent<Image>();
        img->SetSprite(UiShapes::RoundedPanel(s));
        img->SetType(Image::Type::Sliced);
        img->SetColor(color);
        return img;
    }
    static Label* Text(RectTransform* rt, const std::string& text, float size, Color color) {
        auto* l = rt->Owner().AddComponent<Label>();
        l->SetText(text);
        l->SetFontSize(size);
        l->SetColor(color);
        l->SetBold(true);
        l->SetAlignment(TextAnchor::MiddleCenter);
        return l;
    }
};

// The three effects over a panel, rendered headless to a PNG (VELMORA_UI_EFFECTS names the file) for a
// look by eye: a shining title and button, a burst of stars, and a coin flying on an arc with a trail and
// a wake of sparkles.
TEST_F(UiEffectsSampleTests, RendersTheEffectsOverAPanel) {
    OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.Valid());
    Canvas* canvas = MakeCanvas("Canvas");
    SceneObject& root = canvas->Owner();
    auto* bg = RectTransform::Create("Background", &root);
    bg->Stretch({0, 0}, {0, 0});
    bg->Owner().AddComponent<Image>()->SetColor(Color::RGBA8(30, 42, 68));

    auto* panel = Box("Panel", root, {860, 1000}, {0, 0});
    Panel(panel, Color::RGBA8(247, 244, 238), 40, true);
    auto* title = Box("Title", panel->Owner(), {760, 140}, {0, 360});
    Text(title, "Level complete!", 84, Color::RGBA8(232, 163, 23));
    auto* titleShine = title->Owner().AddComponent<UIShine>();
    titleShine->SetWidth(0.22f);
    // A fixed factor holds the band partway through its sweep, a little left of the middle at 0.5;
    // nothing moves it during the steps.
    titleShine->SetEffectFactor(0.42f);
    titleShine->SetColor(Color::RGBA8(255, 248, 214));
    titleShine->SetBrightness(0.6f);

    auto* button = Box("Button", panel->Owner(), {520, 150}, {0, -340});
    Panel(button, Color::RGBA8(76, 175, 80), 40, false);
    auto* buttonShine = button->Owner().AddComponent<UIShine>();
    // Past 0.5 the band lies right of the button's centre, which keeps it off the pixel near the
    // left edge that is read later as the unlit colour.
    buttonShine->SetEffectFactor(0.62f);
    buttonShine->SetBrightness(0.6f);
    auto* caption = Box("Caption", button->Owner(), {520, 150}, {0, 0});
    Text(caption, "Claim", 64, Color::White());

    // Stars bursting from behind a coin reward at the panel's centre.
    auto* burst = Box("Burst", panel->Owner(), {10, 10}, {0, 80});
    auto* stars = burst->Owner().AddComponent<UIParticleEmitter>();
    stars->SetSprite(UiEffectSprites::Get(UiEffectSprites::Kind::Star, 64));
    stars->SetSeed(11);
    {
        auto& s = stars->Config();
        s.looping = false;
        // With no steady rate and no looping, the stars come from the burst alone. The 25 steps
        // below last 25 / 60, about 0.42 s, well under the shortest lifetime of 1.0 s, so no star
        // has expired when they are counted.
        s.rateOverTime = 0;
        s.bursts = {{0.0f, 26, 1, 0.0f}};
        s.speedMin = 380;
        s.speedMax = 620;
        s.gravity = {0, -700};
        s.damping = 1.2f;
        s.lifetimeMin = 1.0f;
        s.lifetimeMax = 1.4f;
        s.sizeMin = 30;
        s.sizeMax = 54;
        s.sizeOverLife = AnimationCurve({{0, 0.4f}, {0.15f, 1.1f}, {0.3f, 1}, {1, 0.3f}});
        s.startColorA = Color::RGBA8(255, 214, 64);
        s.startColorB = Color::RGBA8(255, 168, 40);
        s.colorOverLife = {{{0, Color::White()}, {0.7f, Color::White()}, {1, Color::White().WithAlpha(0)}}};
        s.rotationMin = -30;
        s.rotationMax = 30;
        s.angularVelocityMin = -120;
        s.angularVelocityMax = 120;
    }
    stars->Play();
    auto* coin = Box("Coin", panel->Owner(), {150, 150}, {0, 80});
    coin->Owner().AddComponent<Image>()->SetSprite(UiEffectSprites::Get(UiEffectSprites::Kind::Coin, 150));

    // A coin flying towards the top right: its trail is on an object drawn before it, the sparkles stay in
    // canvas space behind it.
    auto* trailHolder = Box("TrailHolder", root, {0, 0}, {0, 0});
    auto* trail = trailHolder->Owner().AddComponent<UITrail>();
    trail->SetTime(0.45f);
    trail->SetWidths(44, 0);
    trail->SetColors(Color::RGBA8(255, 222, 120, 230), Color::RGBA8(255, 150, 40, 0));
    trail->SetMinVertexDistance(6);
    auto* flyer = Box("Flyer", root, {64, 64}, {-300, -150});
    auto* wake = flyer->Owner().AddComponent<UIParticleEmitter>();
    wake->SetSeed(5);
    {
        auto& s = wake->Config();
        s.space = UIParticleEmitter::SimulationSpace::Canvas;
        s.rateOverTime = 40;
        s.speedMin = 20;
        s.speedMax = 80;
        s.lifetimeMin = 0.4f;
        s.lifetimeMax = 0.7f;
        s.sizeMin = 18;
        s.sizeMax = 34;
        s.sizeOverLife = AnimationCurve::Linear(0, 1, 1, 0.2f);
        s.startColorA = Color::RGBA8(255, 255, 220);
        s.startColorB = Color::RGBA8(255, 230, 140);
        s.colorOverLife = UiGradient::Of(Color::White(), Color::White().WithAlpha(0));
    }
    wake->Play();
    flyer->Owner().AddComponent<Image>()->SetSprite(UiEffectSprites::Get(UiEffectSprites::Kind::Coin, 64));
    trail->SetTarget(flyer);

    const int FRAMES = 24;
    for (int i = 0; i <= FRAMES; ++i) {
        // The path runs on i / 40 while a step lasts 1 / 60 s, so the coin flies 1.5 times as fast
        // as the effects age. It moves 620 / 40 = 15.5 units sideways per frame, more than the
        // trail's 6-unit minimum distance. At i = 24, t is 0.6 and the coin is at (72, 210), still
        // climbing, as the arc peaks at t = 0.9.
        float t = static_cast<float>(i) / 40.0f;
        flyer->SetAnchoredPosition({-300 + 620 * t, -150 + 900 * t - 500 * t * t});
        Step(1, 1.0f / 60.0f);
    }
    EXPECT_GT(stars->ParticleCount(), 20);
    EXPECT_GT(trail->PointCount(), 10);
    // The bound is loose: 40 sparkles a second over 0.42 s make about 16, and they live at least
    // 0.4 s.
    EXPECT_GT(wake->ParticleCount(), 5);

    target.Context().Clear(Color::Black());
    FrameLoop::Draw(target.Context());
    const char* env = std::getenv("VELMORA_UI_EFFECTS");
    // An unset or empty variable falls back to the default path, so a picture is written on every
    // run and the check fails if the path can't be written.
    std::string path = env && *env ? env : "/tmp/velmora_ui_effects.png";
    EXPECT_TRUE(target.SavePng(path));
    if (std::getenv("VELMORA_UI_EFFECTS_CROP")) target.SavePng(path + ".title.png", 140, 520, 800, 160, 2);
    // The button's band is lighter than the button away from it.
    auto corners = button->GetWorldCorners();
    // Corner y runs upwards but pixel rows run downwards, hence the 1920 minus. The button's
    // middle is row 960 + 340 = 1300, and 40 more gives 1340, a row beneath the caption, whose
    // white letters would otherwise count as lit.
    int y = static_cast<int>(1920 - (corners[0].y + corners[1].y) / 2) + 40;
    Color plain = target.ReadPixel(static_cast<int>(corners[0].x + 40), y);
    // Confirms that the sample hit the button: its (76, 175, 80) has more green than red, while
    // the panel behind it has more red than green.
    EXPECT_GT(plain.g, plain.r);
    bool lit = false;
    for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[3].x); x += 4)
        lit = lit || target.ReadPixel(x, y).r > plain.r + 0.25f;
    EXPECT_TRUE(lit);
}

} // namespace
} // namespace Velmora::Tests
