#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Bench/FrameTimes.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

using namespace Velmora::Engine;

namespace {
// A card-sized face: 200 × 310 px, opaque with a border.
std::shared_ptr<Sprite> CardSprite() {
    std::vector<std::uint8_t> px(200 * 310 * 4);
    for (int y = 0; y < 310; ++y)
        for (int x = 0; x < 200; ++x) {
            bool border = x < 6 || y < 6 || x >= 194 || y >= 304;
            std::uint8_t* p = &px[(static_cast<size_t>(y) * 200 + static_cast<size_t>(x)) * 4];
            p[0] = border ? 60 : 245;
            p[1] = border ? 60 : 240;
            p[2] = border ? 70 : 230;
            p[3] = 255;
        }
    return Sprite::FromPixels(200, 310, px.data(), {0.5f, 0.5f}, 200.0f);
}

void BuildTable(int cards) {
    auto* cam = SceneObject::Create("Main Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(4.8f);
    auto face = CardSprite();
    auto shadow = Sprite::White(8, 8.0f);
    for (int i = 0; i < cards; ++i) {
        auto* card = SceneObject::Create("card");
        float x = -2.2f + static_cast<float>(i % 10) * 0.5f, y = -3.5f + static_cast<float>(i / 10) * 0.6f;
        card->GetTransform().SetPosition({x, y, -0.01f * static_cast<float>(i)});
        card->GetTransform().SetEulerZ(static_cast<float>((i * 7) % 21) - 10.0f);
        auto* r = card->AddComponent<SpriteRenderer>();
        r->SetSprite(face);
        r->SetSortingLayerName("GAME.CARD.BOARD");
        r->SetSortingOrder(i * 3 + 1);

        auto* sh = SceneObject::Create("shadow", card);
        sh->GetTransform().SetLocalPosition({0.04f, -0.05f, 0});
        sh->GetTransform().SetLocalScale({1.02f, 1.57f, 1});
        auto* sr = sh->AddComponent<SpriteRenderer>();
        sr->SetSprite(shadow);
        sr->SetColor({0, 0, 0, 0.3f});
        sr->SetSortingLayerName("GAME.CARD.BOARD");
        sr->SetSortingOrder(i * 3);

        // A label-like mesh: a handful of glyph quads.
        auto* label = SceneObject::Create("label", card);
        auto* m = label->AddComponent<MeshRenderer>();
        for (int g = 0; g < 4; ++g)
            m->AddQuad({-0.4f + 0.1f * static_cast<float>(g), 0.55f}, {-0.32f + 0.1f * static_cast<float>(g), 0.7f},
                       Color::RGBA8(230, 107, 107));
        m->SetSortingLayerName("GAME.CARD.BOARD");
        m->SetSortingOrder(i * 3 + 2);
    }
}
} // namespace

// One whole frame of 120 rotated cards, each with a translucent shadow and a label mesh, drawn into a
// 540 × 960 surface, straight, with nothing kept from the frame before (the deal of a level, where every card
// moves at once), by our rasteriser (every headless screenshot, and a window where the only OpenGL draws on
// the processor). Each frame timed, p50, p99 and max.
template <class Target>
void RenderFrame120CardsWhole(benchmark::State& state) {
    SceneManager::ResetForTests();
    Screen::SetSize(540, 960);
    Target target(540, 960);
    BuildTable(120);
    // A frame ends as the frame loop ends it: with whatever the context gathered drawn.
    auto frame = [&] {
        RenderSystem::DrawFrame(target.Context());
        target.Context().Flush();
    };
    frame(); // uploads the textures
    Velmora::Bench::FrameTimes times;
    for (auto _ : state) times.Time(frame);
    times.Report(state);
    state.counters["renderables"] = RenderSystem::LastDrawCount();
    if (const char* png = std::getenv("VELMORA_BENCH_TABLE_PNG")) target.SavePng(png);
    SceneManager::ResetForTests();
}
static void BM_RenderFrame120CardsWholeRaster(benchmark::State& state) { RenderFrame120CardsWhole<SoftwareRenderTarget>(state); }
BENCHMARK(BM_RenderFrame120CardsWholeRaster)->Unit(benchmark::kMillisecond)->Iterations(100);

// Collecting and sorting the same scene without drawing: the render system's own overhead.
static void BM_RenderCollectSort360(benchmark::State& state) {
    SceneManager::ResetForTests();
    Screen::SetSize(540, 960);
    BuildTable(120);
    for (auto _ : state) benchmark::DoNotOptimize(RenderSystem::CollectSorted());
    SceneManager::ResetForTests();
}
BENCHMARK(BM_RenderCollectSort360)->Unit(benchmark::kMicrosecond);

// The same table while play goes on: every frame one card flies over the board towards the pile (as a
// cleared card does) and the score label above changes. Drawn through the frame loop into a 540 × 960
// surface exactly as the window's loop draws (recorded, compared with the last frame, replayed); each frame
// timed whole, reported as p50, p99 and max. Drawn by our rasteriser.
template <class Target>
void RenderFrame120CardsMoving(benchmark::State& state) {
    SceneManager::ResetForTests();
    FrameLoop::ClearSystems();
    Screen::SetSize(540, 960);
    Target target(540, 960);
    BuildTable(120);
    RenderSystem::Install();

    auto* flying = SceneObject::Create("flying card");
    auto* fr = flying->AddComponent<SpriteRenderer>();
    fr->SetSprite(CardSprite());
    fr->SetSortingLayerName("GAME.CARD.CLEARED");
    fr->SetSortingOrder(1000);

    auto* canvas = SceneObject::Create("HUD")->AddComponent<UI::Canvas>();
    auto* scoreRect = UI::RectTransform::Create("Score", &canvas->Owner());
    scoreRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    scoreRect->SetSizeDelta({400, 80});
    scoreRect->SetAnchoredPosition({0, -80});
    auto* score = scoreRect->Owner().AddComponent<UI::Label>();
    score->SetFontSize(48);

    int frame = 0, drawn = 0;
    auto step = [&] {
        // A flight of 40 frames from the board's middle to the pile below, turning as it goes.
        const float t = static_cast<float>(frame % 40) / 40.0f;
        flying->GetTransform().SetPosition({-0.5f + 1.5f * t, 0.5f - 3.5f * t, -5});
        flying->GetTransform().SetEulerZ(25.0f * (1 - t));
        score->SetText("Score " + std::to_string(1000 + frame * 10));
        ++frame;
        drawn += FrameLoop::RunFrame(1.0f / 60.0f, &target.Context(), FrameLoop::FrameDraw::WhenChanged) ? 1 : 0;
    };
    for (int i = 0; i < 5; ++i) step(); // uploads, glyphs, the first kept copy
    Velmora::Bench::FrameTimes times;
    drawn = 0;
    for (auto _ : state) times.Time(step);
    times.Report(state);
    if (drawn != static_cast<int>(state.iterations())) state.SkipWithError("a frame that moved was not drawn");
    if (const char* png = std::getenv("VELMORA_BENCH_PNG")) target.SavePng(png);
    SceneManager::ResetForTests();
    FrameLoop::ClearSystems();
}
static void BM_RenderFrame120CardsMovingRaster(benchmark::State& state) { RenderFrame120CardsMoving<SoftwareRenderTarget>(state); }
BENCHMARK(BM_RenderFrame120CardsMovingRaster)->Unit(benchmark::kMillisecond)->Iterations(300);
