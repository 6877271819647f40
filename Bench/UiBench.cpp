/*
 * Builds one dense screen and times steady frames of it in two ways, through the same frame loop.
 * One benchmark draws to an offscreen surface and the other hands its meshes to a context that
 * draws nothing, so the gap between them is roughly the cost of rasterising. The glyph count is
 * taken once while building and reported as a counter, not summed over frames. Scene and frame
 * systems are global, so each benchmark clears both at its end.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/NullRenderContext.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Engine/UI/UiShapes.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace {
// 60 rows of five elements (row panel, icon, two labels, button) = 300 elements, ~2,000 glyphs.
Canvas* BuildScreen(int& glyphs) {
    auto* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    auto* column = RectTransform::Create("Column", &canvas->Owner());
    column->Stretch();
    auto* v = column->Owner().AddComponent<VerticalLayoutGroup>();
    v->padding = {10, 10, 10, 10};
    v->spacing = 2;
    // The group controls both sides of its children, which is why the rows below set no size of
    // their own.
    v->childControlWidth = v->childControlHeight = true;
    // Made once and shared by all 60 rows, so the screen uses two sprites rather than 120.
    auto panel = UiShapes::RoundedPanel(64, 64, 16, Color::White());
    auto icon = UiShapes::Icon(IconKind::Star, 24);
    // The caller's value is overwritten, not added to.
    glyphs = 0;
    for (int i = 0; i < 60; ++i) {
        auto* row = RectTransform::Create("Row", column);
        auto* bg = row->Owner().AddComponent<Image>();
        bg->SetSprite(panel);
        bg->SetType(Image::Type::Sliced);
        auto* ic = RectTransform::Create("Icon", row);
        ic->SetAnchors({0, 0.5f}, {0, 0.5f});
        ic->SetSizeDelta({24, 24});
        ic->SetAnchoredPosition({20, 0});
        ic->Owner().AddComponent<Image>()->SetSprite(icon);
        auto* title = RectTransform::Create("Title", row);
        // The insets of title and detail are chosen together. In a row 1,060 wide (1,080 less 10
        // of padding on each side) the title runs from 40 to 560 and the detail from 560 to 900,
        // which leaves the last 160 for the button.
        title->Stretch({40, 0}, {-500, 0});
        auto* t = title->Owner().AddComponent<Label>();
        t->SetFontSize(20);
        t->SetText("Row " + std::to_string(i) + " <color=#E8A317>daily reward</color> waiting");
        auto* detail = RectTransform::Create("Detail", row);
        detail->Stretch({560, 0}, {-160, 0});
        auto* d = detail->Owner().AddComponent<Label>();
        d->SetFontSize(18);
        d->SetText("<b>" + std::to_string(i * 25) + "</b> coins and gems");
        auto* btn = RectTransform::Create("Button", row);
        // Anchored to the right edge, so the button keeps its distance from that edge whatever the
        // row's width.
        btn->SetAnchors({1, 0.5f}, {1, 0.5f});
        btn->SetSizeDelta({120, 24});
        btn->SetAnchoredPosition({-70, 0});
        btn->Owner().AddComponent<Image>()->SetColor(Color::RGBA8(76, 175, 80));
        btn->Owner().AddComponent<Button>();
        glyphs += t->VisibleCharacterCount() + d->VisibleCharacterCount();
    }
    return canvas;
}
} // namespace

// One frame of a 300-element, ~2,000-glyph screen: layout and draw to a 1080 × 1920 software surface.
static void BM_UiFrameLayoutAndDraw(benchmark::State& state) {
    SceneManager::ResetForTests();
    OffscreenTarget target(1080, 1920);
    int glyphs = 0;
    BuildScreen(glyphs);
    // An untimed first frame keeps one-off work, such as the first layout, out of the mean.
    FrameLoop::RunFrame(1.0f / 60.0f, &target.Context());
    for (auto _ : state) FrameLoop::RunFrame(1.0f / 60.0f, &target.Context());
    state.counters["glyphs"] = glyphs;
    SceneManager::ResetForTests();
    FrameLoop::ClearSystems();
}
BENCHMARK(BM_UiFrameLayoutAndDraw)->Unit(benchmark::kMicrosecond);

// The same screen's layout pass and mesh submission without rasterising (a context that draws nothing).
static void BM_UiFrameLayoutAndMeshes(benchmark::State& state) {
    SceneManager::ResetForTests();
    // Screen and context get the same size as the surface of the drawing benchmark, so that the
    // two timings can be compared.
    Screen::SetSize(1080, 1920);
    NullRenderContext ctx(1080, 1920);
    int glyphs = 0;
    BuildScreen(glyphs);
    FrameLoop::RunFrame(1.0f / 60.0f, &ctx);
    for (auto _ : state) FrameLoop::RunFrame(1.0f / 60.0f, &ctx);
    state.counters["glyphs"] = glyphs;
    SceneManager::ResetForTests();
    FrameLoop::ClearSystems();
}
BENCHMARK(BM_UiFrameLayoutAndMeshes)->Unit(benchmark::kMicrosecond);
