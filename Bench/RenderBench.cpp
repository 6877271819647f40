#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Engine/Render/SpriteRenderer.h"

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

// One frame of 120 rotated cards, each with a translucent shadow and a label mesh, drawn by the software
// renderer into a 540 × 960 surface (the headless size).
static void BM_RenderFrame120CardsSoftware(benchmark::State& state) {
    SceneManager::ResetForTests();
    Screen::SetSize(540, 960);
    SoftwareRenderTarget target(540, 960);
    BuildTable(120);
    RenderSystem::DrawFrame(target.Context()); // uploads the textures
    for (auto _ : state) RenderSystem::DrawFrame(target.Context());
    state.counters["renderables"] = RenderSystem::LastDrawCount();
    SceneManager::ResetForTests();
}
BENCHMARK(BM_RenderFrame120CardsSoftware)->Unit(benchmark::kMillisecond);

// Collecting and sorting the same scene without drawing: the render system's own overhead.
static void BM_RenderCollectSort360(benchmark::State& state) {
    SceneManager::ResetForTests();
    Screen::SetSize(540, 960);
    BuildTable(120);
    for (auto _ : state) benchmark::DoNotOptimize(RenderSystem::CollectSorted());
    SceneManager::ResetForTests();
}
BENCHMARK(BM_RenderCollectSort360)->Unit(benchmark::kMicrosecond);
