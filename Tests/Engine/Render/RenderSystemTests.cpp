/*
 * Builds small scenes and checks what the renderer makes of them, mostly by drawing into a
 * software target and reading single pixels back. The shared fixture gives each scene a 100 by 100
 * screen and one camera, so world positions turn into pixels by fixed arithmetic. Tests that
 * involve time advance the engine in fixed steps before they look at particles, trails or
 * destroyed objects. Others check sorting, material copies, camera mapping and texture uploads.
 * The sorting layer table is global, so the test that redefines it puts the earlier names back.
 */
#include <gtest/gtest.h>

#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DestroyAfter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;

namespace {

class Rendering : public Velmora::Tests::EngineFixture {
protected:
    // The base fixture is set up first, before any object is created. The camera sits at z -10 and
    // sees the origin at distance 10, so a larger z is farther away.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(100, 100);
        auto* c = SceneObject::Create("Main Camera");
        c->GetTransform().SetPosition({0, 0, -10});
        camera = c->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::Black());
    }
    // The white sprite is one unit wide, so the scale is the size in world units: the default 2
    // covers 20 by 20 pixels, centred on pos.
    SpriteRenderer* Square(const std::string& name, Color color, Vector3 pos, int order = 0,
                           const char* layer = "Default", float size = 2.0f) {
        auto* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(pos);
        o->GetTransform().SetLocalScale({size, size, 1});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::White());
        r->SetColor(color);
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
    // Names of the renderers in the order they would be drawn, first one lowest. The sorted
    // entries are not Component pointers, hence the cast to reach the owner.
    static std::vector<std::string> Order() {
        std::vector<std::string> out;
        for (auto* r : RenderSystem::CollectSorted())
            out.push_back(dynamic_cast<Component*>(r)->Owner().Name());
        return out;
    }
    // Camera: 5 units half height over 100 px, so 10 px per unit, world origin at pixel (50, 50).
    static std::array<std::uint8_t, 4> PixelAtWorld(SoftwareRenderTarget& target, float x, float y) {
        // World y grows upwards and pixel rows grow downwards, so y is subtracted: (0.5, 0.5)
        // reads pixel (55, 45). The cast truncates, so (-1.75, 0.2) reads (32, 48).
        return target.ReadPixel(static_cast<int>(50 + x * 10), static_cast<int>(50 - y * 10));
    }
    Camera* camera = nullptr;
};

const Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1}, GREEN{0, 1, 0, 1};

TEST(SpriteBasics, WhiteSquareSizeBoundsAndPivot) {
    auto s = Sprite::White();
    EXPECT_EQ(s->TextureRect(), (Rect{0, 0, 4, 4}));
    EXPECT_EQ(s->Size(), (Vector2{1, 1}));
    EXPECT_EQ(s->LocalBounds().extents, (Vector3{0.5f, 0.5f, 0}));
    EXPECT_EQ(s->LocalBounds().center, (Vector3{0, 0, 0}));
    std::vector<std::uint8_t> px(200 * 310 * 4, 255);
    // 200 pixels per unit make the card 200 / 200 = 1 unit wide and 310 / 200 = 1.55 high. With
    // the pivot in the corner the bounds lie to its right, centred at x 0.5.
    auto card = Sprite::FromPixels(200, 310, px.data(), {0, 0}, 200);
    EXPECT_NEAR(card->Size().y, 1.55f, 1e-6f);
    EXPECT_NEAR(card->LocalBounds().center.x, 0.5f, 1e-6f); // pivot at the bottom-left corner
}

TEST_F(Rendering, SortsByLayerThenOrderThenDepthThenHierarchy) {
    // Has the lowest order of all and still comes last, since the layer is compared before the
    // order.
    Square("ui", RED, {0, 0, 0}, -5, "UI_1");
    Square("board-far", RED, {0, 0, 1}, 3, "GAME.CARD.BOARD");
    Square("board-near", RED, {0, 0, -1}, 3, "GAME.CARD.BOARD");
    // Nearest to the camera of the three board squares but drawn first among them: order 2 against
    // 3 decides before depth does.
    Square("board-low", RED, {0, 0, -5}, 2, "GAME.CARD.BOARD");
    // This and the next square tie on layer, order and depth, so only their place in the hierarchy
    // separates them.
    Square("default-a", RED, {0, 0, 0}, 0);
    Square("default-b", RED, {0, 0, 0}, 0);
    auto* hidden = Square("hidden", RED, {0, 0, 0}, 0);
    hidden->SetEnabled(false);
    Square("inactive", RED, {0, 0, 0}, 0)->Owner().SetActive(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"default-a", "default-b", "board-low", "board-far", "board-near", "ui"}));
}

TEST_F(Rendering, SoftwareFrameDrawsInSortedOrderWithRotationTintAndFill) {
    SoftwareRenderTarget target(100, 100);
    ASSERT_TRUE(target.Valid());
    auto* below = Square("below", RED, {0, 0, 0}, 1);
    // Covers x 0 to 2 while the red square covers -1 to 1. They overlap between 0 and 1, where the
    // sample at 0.5 lies, and -0.5 is red alone.
    auto* above = Square("above", BLUE, {1, 0, 0}, 2);
    RenderSystem::DrawFrame(target.Context());
    EXPECT_EQ(PixelAtWorld(target, 0.5f, 0.5f), (std::array<std::uint8_t, 4>{0, 0, 255, 255})); // overlap: blue on top
    EXPECT_EQ(PixelAtWorld(target, -0.5f, 0.5f), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAtWorld(target, -3.0f, 3.0f), (std::array<std::uint8_t, 4>{0, 0, 0, 255})); // background

    above->SetSortingOrder(0);
    RenderSystem::DrawFrame(target.Context());
    EXPECT_EQ(PixelAtWorld(target, 0.5f, 0.5f), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));

    // Rotated 45°: the corner region of the unrotated square is now empty, the diamond tip reaches further.
    below->SetEnabled(false);
    above->GetTransform().SetEulerZ(45.0f);
    RenderSystem::DrawFrame(target.Context());
    // The half diagonal is about 1.414. An offset of (0.85, 0.85) from the centre sums to 1.7,
    // outside the diamond though inside the upright square; (1.3, 0.05) sums to 1.35, inside the
    // diamond though past the upright edge at 1.
    EXPECT_EQ(PixelAtWorld(target, 1.0f + 0.85f, 0.85f)[2], 0);
    EXPECT_EQ(PixelAtWorld(target, 1.0f + 1.3f, 0.05f)[2], 255);

    // Material: fill cuts from the left; fade takes alpha away.
    above->GetTransform().SetEulerZ(0);
    // The square spans x 0 to 2, so half a fill keeps 0 to 1: the sample at 0.5 stays blue and the
    // one at 1.5 shows the background.
    above->GetMaterial().SetFloat("_FillAmount", 0.5f);
    RenderSystem::DrawFrame(target.Context());
    EXPECT_EQ(PixelAtWorld(target, 0.5f, 0.0f)[2], 255);
    EXPECT_EQ(PixelAtWorld(target, 1.5f, 0.0f)[2], 0);
    // The fill is still 0.5 on this material, so the sample stays in the part that was drawn; only
    // the fade can empty it.
    above->GetMaterial().SetFloat("_FadeAmount", 1.0f);
    RenderSystem::DrawFrame(target.Context());
    EXPECT_EQ(PixelAtWorld(target, 0.5f, 0.0f)[2], 0);
}

TEST_F(Rendering, TiledModeAndFlipAndMeshShareTheSorting) {
    SoftwareRenderTarget target(100, 100);
    // An 8 × 4 texture (left half green, right half red) at 8 px per unit, tiled over 4 × 1 units: green, red,
    // green, red along x. (SDL's software rasteriser mis-samples textures only 2 px wide, hence 8.)
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) px.insert(px.end(), {static_cast<std::uint8_t>(x < 4 ? 0 : 255),
                                                          static_cast<std::uint8_t>(x < 4 ? 255 : 0), 0, 255});
    auto* o = SceneObject::Create("tiles");
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::FromPixels(8, 4, px.data(), {0.5f, 0.5f}, 8.0f)); // 1 × 0.5 units per tile
    r->SetDrawMode(SpriteDrawMode::Tiled);
    // Spans x -2 to 2 with a one-unit tile starting at -2. So -1.75 is a quarter into the first
    // tile, green, and -1.25 three quarters in, red; 0.25 and 1.75 fall the same way in the third
    // and fourth tiles.
    r->SetSize({4, 1});
    RenderSystem::DrawFrame(target.Context());
    EXPECT_EQ(PixelAtWorld(target, -1.75f, 0.2f)[1], 255);
    EXPECT_EQ(PixelAtWorld(target, -1.25f, 0.2f)[0], 255);
    EXPECT_EQ(PixelAtWorld(target, 0.25f, -0.2f)[1], 255);
    EXPECT_EQ(PixelAtWorld(target, 1.75f, -0.2f)[0], 255);
    r->SetFlipX(true);
    RenderSystem::DrawFrame(target.Context());
    // Flipping mirrors the whole tiled run, so -1.75 now shows what 1.75 showed before.
    EXPECT_EQ(PixelAtWorld(target, -1.75f, 0.2f)[0], 255);

    auto* m = SceneObject::Create("mesh")->AddComponent<MeshRenderer>();
    m->AddQuad({-0.5f, -0.5f}, {0.5f, 0.5f}, BLUE);
    // The tiles stay on the default layer and cover the sampled point too, so blue there means the
    // mesh was sorted above them.
    m->SetSortingLayerName("UI_1");
    RenderSystem::DrawFrame(target.Context());
    EXPECT_EQ(PixelAtWorld(target, 0.25f, 0.2f), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
}

TEST_F(Rendering, PerInstanceMaterialCopiesLeaveTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Card");
    shared->SetFloat("_DissolvePower", 1.0f);
    auto* a = Square("a", RED, {0, 0, 0});
    auto* b = Square("b", RED, {0, 0, 0});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first GetMaterial call gives this renderer its own copy, which its SharedMaterial
    // returns from then on. Writing through the shared pointer instead would change b as well.
    a->GetMaterial().SetFloat("_DissolvePower", 0.2f);
    a->GetMaterial().SetVector("_HSVAAdjust", {0.1f, 0, 0, 0});
    EXPECT_FLOAT_EQ(shared->GetFloat("_DissolvePower"), 1.0f);
    EXPECT_FLOAT_EQ(b->SharedMaterial()->GetFloat("_DissolvePower"), 1.0f);
    EXPECT_FLOAT_EQ(a->SharedMaterial()->GetFloat("_DissolvePower"), 0.2f);
    EXPECT_EQ(&a->GetMaterial(), a->SharedMaterial().get()); // one copy, made once
}

TEST_F(Rendering, CameraMapsWorldViewportAndScreen) {
    Screen::SetSize(540, 960);
    // Half height 8 over 960 pixels is 60 pixels per unit, and the half width is 8 * 0.5625 = 4.5
    // units.
    camera->SetOrthographicSize(8.0f);
    camera->GetTransform().SetPosition({1, 2, -10});
    EXPECT_NEAR(camera->Aspect(), 0.5625f, 1e-6f);
    Vector3 v = camera->WorldToViewportPoint({1, 2, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-6f);
    EXPECT_NEAR(v.y, 0.5f, 1e-6f);
    EXPECT_NEAR(v.z, 10.0f, 1e-6f);
    // The bottom-right corner of the view, which maps to (540, 0): screen y counts up from the
    // bottom, unlike the rows ReadPixel takes.
    Vector3 s = camera->WorldToScreenPoint({1 + 4.5f, 2 - 8, 0});
    EXPECT_NEAR(s.x, 540, 1e-3f);
    EXPECT_NEAR(s.y, 0, 1e-3f);
    // The z here is the distance from the camera, so -10 + 10 gives world z 0. In x, 135 / 60 =
    // 2.25 units from the left edge at -3.5 is -1.25; in y, 720 / 60 = 12 units up from -6 is 6.
    Vector3 back = camera->ScreenToWorldPoint({135, 720, 10});
    EXPECT_NEAR(back.x, 1 - 2.25f, 1e-5f);
    EXPECT_NEAR(back.y, 2 + 4.0f, 1e-5f);
    EXPECT_NEAR(back.z, 0, 1e-5f);
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Rendering, ParticlesHonourDelayBurstsLifetimeAndStopWithChildren) {
    auto* root = SceneObject::Create("fx");
    auto* ps = root->AddComponent<ParticleSystem>();
    ps->startDelay = 0.2f;
    ps->rateOverTime = 0;
    // Burst times count from the end of the start delay: the five appear at 0.2 s after Play and
    // the three at 0.7 s.
    ps->bursts = {{0.0f, 5}, {0.5f, 3}};
    ps->startLifetime = 0.3f;
    auto* child = SceneObject::Create("sparks", root)->AddComponent<ParticleSystem>();
    child->rateOverTime = 20;
    child->loop = true;
    Random::Seed(42);
    float before = Random::Value();
    // Seeding again rewinds the shared stream after the peek above. The last check draws the same
    // first value only if nothing in between took a number from it.
    Random::Seed(42);
    ps->Play();
    EXPECT_TRUE(child->IsPlaying());
    Step(1, 0.1f);
    EXPECT_EQ(ps->Particles().size(), 0u); // still in its delay
    Step(2, 0.1f);
    EXPECT_EQ(ps->Particles().size(), 5u);
    Step(3, 0.1f); // first burst has expired at 0.3 s of life; the second fires 0.5 s into the cycle
    EXPECT_EQ(ps->Particles().size(), 0u);
    // Now 0.8 s after Play and 0.6 s into the cycle, so the second burst is 0.1 s old and all
    // three particles live.
    Step(2, 0.1f);
    EXPECT_EQ(ps->Particles().size(), 3u);
    EXPECT_GT(child->Particles().size(), 0u);
    ps->Stop(true);
    EXPECT_FALSE(child->IsPlaying());
    // Stopping ends emission, but particles already out live on, so three seconds pass before both
    // systems are expected to be dead.
    Step(30, 0.1f);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(child->IsAlive());
    EXPECT_EQ(Random::Value(), before); // effects keep their own random stream
}

TEST_F(Rendering, TrailRecordsAndAgesPointsAndDestroyAfterRemovesTheObject) {
    auto* o = SceneObject::Create("comet");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    for (int i = 0; i < 5; ++i) {
        o->GetTransform().SetPosition({static_cast<float>(i) * 0.5f, 0, 0});
        Step(1, 0.1f);
    }
    // After five steps the points are 0, 0.1, 0.2, 0.3 and 0.4 s old, and a trail time of 0.25
    // keeps the first three.
    EXPECT_EQ(trail->PointCount(), 3u);
    SoftwareRenderTarget target(100, 100);
    RenderSystem::DrawFrame(target.Context());
    EXPECT_EQ(RenderSystem::LastDrawCount(), 1);

    // The handle turns false once the object is destroyed. The raw pointer would give no sign of
    // that, so it must not be used after the steps below.
    Handle<SceneObject> h(o);
    DestroyAfter::Schedule(*o, 0.3f);
    // Checked at 0.2 s and 0.4 s, on either side of the 0.3 s delay, so rounding in the summed
    // steps cannot decide the result.
    Step(2, 0.1f);
    EXPECT_TRUE(h);
    Step(2, 0.1f);
    EXPECT_FALSE(h);
}

TEST_F(Rendering, TexturesUploadLazilyToEachContextAndFollowPixelChanges) {
    std::vector<std::uint8_t> px(8 * 8 * 4, 0);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 3] = 255; // red
    auto sprite = Sprite::FromPixels(8, 8, px.data(), {0.5f, 0.5f}, 4.0f);
    auto* r = SceneObject::Create("s")->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    {
        // Destroyed at the end of this block while the sprite and its texture live on, so the
        // second target has to get an upload of its own.
        SoftwareRenderTarget first(100, 100);
        RenderSystem::DrawFrame(first.Context());
        EXPECT_EQ(PixelAtWorld(first, 0, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    }
    // Regression: a later surface often lives at the dead one's address; a cache keyed by address drew the
    // sprite untextured (white) there.
    SoftwareRenderTarget second(100, 100);
    RenderSystem::DrawFrame(second.Context());
    EXPECT_EQ(PixelAtWorld(second, 0, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = 0;
        px[i + 1] = 255;
    }
    // The same context has already uploaded the red pixels, so green appears only if setting
    // pixels makes it upload again. Alpha was left at 255.
    sprite->GetTexture()->SetPixels(px);
    RenderSystem::DrawFrame(second.Context());
    EXPECT_EQ(PixelAtWorld(second, 0, 0), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
}

TEST_F(Rendering, AMipmappedSpriteDrawnSmallShowsTheMeanOfItsTexels) {
    SoftwareRenderTarget target(100, 100);
    ASSERT_TRUE(target.Valid());
    // A one-texel checker of opaque red and clear texels, 16 texels drawn over 4 pixels.
    std::vector<std::uint8_t> px(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x + y) % 2 == 0) px[static_cast<size_t>((y * 16 + x) * 4)] = px[static_cast<size_t>((y * 16 + x) * 4 + 3)] = 255;
    // 16 texels at 40 per unit make 0.4 units, or 4 pixels: 4 texels to a pixel each way. Halving
    // twice brings that to one, hence level 2 for a ratio of 4.
    auto plain = Sprite::FromPixels(16, 16, px.data(), {0.5f, 0.5f}, 40.0f);
    auto mipmapped = Sprite::FromPixels(16, 16, px.data(), {0.5f, 0.5f}, 40.0f);
    mipmapped->GetTexture()->EnableMipmaps();
    EXPECT_EQ(mipmapped->GetTexture()->LevelFor(1.0f), 0);
    EXPECT_EQ(mipmapped->GetTexture()->LevelFor(4.0f), 2);
    EXPECT_EQ(plain->GetTexture()->LevelFor(4.0f), 0);
    auto* r = SceneObject::Create("s")->AddComponent<SpriteRenderer>();
    r->SetSprite(plain);
    RenderSystem::DrawFrame(target.Context());
    const std::uint8_t sampled = PixelAtWorld(target, 0.05f, 0.05f)[0];
    EXPECT_TRUE(sampled == 0 || sampled == 255) << "nearest texels without mipmaps: " << int(sampled);
    r->SetSprite(mipmapped);
    RenderSystem::DrawFrame(target.Context());
    // These offsets truncate to columns 48 and 50 and rows 51 and 49, inside the 4 by 4 pixels the
    // sprite covers.
    for (float x : {-0.15f, 0.05f})
        for (float y : {-0.15f, 0.05f}) {
            const auto p = PixelAtWorld(target, x, y);
            // Half the texels are opaque red and half clear, so the mean is red at half alpha,
            // about 127.5 over black. The tolerance leaves room for rounding in the mipmaps and
            // the blend.
            EXPECT_NEAR(p[0], 128, 20) << "half-covered red on black at " << x << ", " << y;
            EXPECT_EQ(p[1], 0);
        }
}

// Painted art lets its CPU copy go: each new context has it painted again (mipmaps included), and what is
// drawn matches a texture that keeps its pixels.
TEST_F(Rendering, ATextureThatLetsItsPixelsGoDrawsTheSameAndIsRepaintedOnlyForANewContext) {
    std::vector<std::uint8_t> px(16 * 16 * 4, 0);
    for (int i = 0; i < 16 * 16; ++i)
        if (i % 3 == 0) px[static_cast<size_t>(i * 4)] = px[static_cast<size_t>(i * 4 + 3)] = 255;
    int paints = 0;
    auto kept = Sprite::FromPixels(16, 16, px.data(), {0.5f, 0.5f}, 40.0f);
    auto painted = Sprite::FromPixels(16, 16, px.data(), {0.5f, 0.5f}, 40.0f);
    for (auto* s : {&kept, &painted}) (*s)->GetTexture()->EnableMipmaps();
    // The painter captures paints and px by reference and is still called when Pixels is asked for
    // near the end, so both must outlive those calls.
    painted->GetTexture()->LetGoOnceUploaded([&] { ++paints; return px; }, true);
    EXPECT_FALSE(painted->GetTexture()->HoldsPixels()) << "let go at once";
    auto* r = SceneObject::Create("s")->AddComponent<SpriteRenderer>();
    // Both sprites go through the one renderer, so they are drawn at the same place and the six
    // samples can be compared directly.
    auto draw = [&](SoftwareRenderTarget& target, const std::shared_ptr<Sprite>& sprite) {
        r->SetSprite(sprite);
        RenderSystem::DrawFrame(target.Context());
        std::vector<std::array<std::uint8_t, 4>> seen;
        for (float x : {-0.15f, 0.05f, 0.15f})
            for (float y : {-0.15f, 0.05f}) seen.push_back(PixelAtWorld(target, x, y));
        return seen;
    };
    for (int context = 1; context <= 2; ++context) {
        SoftwareRenderTarget target(100, 100);
        ASSERT_TRUE(target.Valid());
        EXPECT_EQ(draw(target, painted), draw(target, kept)) << "context " << context;
        EXPECT_EQ(draw(target, painted), draw(target, kept)) << "drawn again in context " << context;
        // The count runs on across contexts: 1 after the first and 2 after the second, although
        // each draws the painted sprite twice.
        EXPECT_EQ(paints, context) << "painted once for each context, the mipmaps made from that painting";
        EXPECT_FALSE(painted->GetTexture()->HoldsPixels());
    }
    EXPECT_EQ(painted->GetTexture()->Pixels(), px) << "asked for, the pixels are painted again";
    EXPECT_EQ(paints, 3);
    painted->GetTexture()->SetPixels(px);
    EXPECT_TRUE(painted->GetTexture()->HoldsPixels()) << "pixels set from outside are kept";
}

TEST_F(Rendering, DrawerRegisteredOnTheFrameLoop) {
    SoftwareRenderTarget target(100, 100);
    RenderSystem::Install();
    RenderSystem::Install(); // idempotent
    Square("s", GREEN, {0, 0, 0});
    // DrawFrame is not called directly here, so the green pixel shows that the installed drawer
    // ran as part of the frame.
    FrameLoop::RunFrame(1.0f / 60.0f, &target.Context());
    EXPECT_EQ(PixelAtWorld(target, 0, 0), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
    EXPECT_EQ(RenderSystem::LastDrawCount(), 1);
}

} // namespace

// The program names its layers once; a canvas and a renderer start on the layers it names, and an unknown
// name or id falls back to "Default".
TEST_F(Rendering, DefinedLayerOrderGivesIdsAndDefaultIsAlwaysThere) {
    // Ids are positions in the table, so walking them in order yields a list that Define can take
    // back at the end.
    std::vector<std::string> before;
    for (int i = 0; i < SortingLayers::Count(); ++i) before.push_back(SortingLayers::NameOf(i));
    const std::string canvasBefore = SortingLayers::NameOf(SortingLayers::CanvasDefaultId());

    // "Default" is not in the list, so it is put in front: Default 0, Back 1, Cards 2, Overlay 3.
    SortingLayers::Define({"Back", "Cards", "Cards", "Overlay"}, "Overlay");
    EXPECT_EQ(SortingLayers::Count(), 4); // "Default" first, the repeated name once
    EXPECT_EQ(SortingLayers::IdOf("Default"), 0);
    EXPECT_EQ(SortingLayers::IdOf("Cards"), 2);
    EXPECT_EQ(SortingLayers::IdOf("Missing"), -1);
    EXPECT_EQ(SortingLayers::NameOf(99), "Default");
    EXPECT_EQ(SortingLayers::OrderOf(-5), SortingLayers::DefaultId());
    EXPECT_EQ(SceneObject::Create("UI")->AddComponent<UI::Canvas>()->SortingLayerId(), SortingLayers::IdOf("Overlay"));
    EXPECT_EQ(Square("card", RED, {})->SortingLayerId(), SortingLayers::IdOf("Default"));
    // Here "Default" is listed and keeps its place, so its id is 1 and not a fixed 0. The unknown
    // canvas layer falls back to that same id.
    SortingLayers::Define({"Back", "Default", "Front"}, "Nowhere");
    EXPECT_EQ(SortingLayers::DefaultId(), 1);
    EXPECT_EQ(SortingLayers::CanvasDefaultId(), 1);

    // Later tests in this process share the table and use its names. The checks above are EXPECT,
    // which carry on after a failure, so a failed one does not skip this.
    SortingLayers::Define(before, canvasBefore);
}
