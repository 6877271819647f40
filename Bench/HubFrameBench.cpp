#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Bench/FrameTimes.h"
#include "Bench/ReturningPlayer.h"
#include "Code/App/GameScenes.h"
#include "Code/App/GameStartupScreens.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButton.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"

using namespace Velmora;
using namespace Velmora::Engine;

namespace {
// The real hub of a returning player, loaded through the frame loop into `target` and settled; null when it
// never settles.
template <class Target>
Velmora::UI::HubView* SettledHub(Target& target) {
    Velmora::Bench::PrepareReturningPlayer();
    Screen::SetSize(target.Width(), target.Height());
    RenderSystem::Install();
    AnimationSystem::Install();
    TweenSystem::Install();
    Velmora::Bench::LoadGameScene();
    auto frame = [&] { return FrameLoop::RunFrame(1.0f / 60.0f, &target.Context(), FrameLoop::FrameDraw::WhenChanged); };
    Velmora::UI::HubView* hub = nullptr;
    for (int i = 0; i < 3000 && !(hub && hub->Settled()); ++i) {
        frame();
        hub = SceneManager::FindComponent<Velmora::UI::HubView>();
    }
    if (!hub || !hub->Settled() || !hub->PlayButton()) return nullptr;
    for (int i = 0; i < 180; ++i) frame(); // whatever still moves after settling comes to rest
    return hub;
}

void LeaveHub() {
    SceneManager::ResetForTests();
    Scheduler::Clear();
    FrameLoop::ClearSystems();
    IStartupScreens::SetCurrent(nullptr);
}
} // namespace

// The real hub, settled, while its play button pulses (a scale tween, restarted as it ends): each frame drawn
// through the frame loop into a 540 × 960 surface drawn on the processor (the default headless size) exactly
// as the window's loop draws, and timed whole; p50, p99 and max. Drawn by our rasteriser.
template <class Target>
void HubFramePulsing(benchmark::State& state) {
    Target target(540, 960);
    Velmora::UI::HubView* hub = SettledHub(target);
    if (!hub) {
        state.SkipWithError("the hub never settled");
        LeaveHub();
        return;
    }
    auto frame = [&] { return FrameLoop::RunFrame(1.0f / 60.0f, &target.Context(), FrameLoop::FrameDraw::WhenChanged); };
    Transform& button = hub->PlayButton()->Owner().GetTransform();
    TweenHandle pulse;
    int drawn = 0;
    auto step = [&] {
        if (!pulse.IsActive()) pulse = Tweens::PunchScale(button, {0.08f, 0.08f, 0}, 0.8f, 4, 0.5f);
        drawn += frame() ? 1 : 0;
    };
    for (int i = 0; i < 10; ++i) step();
    drawn = 0;
    Bench::FrameTimes times;
    for (auto _ : state) times.Time(step);
    times.Report(state);
    state.counters["drawn"] = drawn;
    if (drawn < static_cast<int>(state.iterations()) * 9 / 10) state.SkipWithError("the pulsing hub was not drawn");
    if (const char* png = std::getenv("VELMORA_BENCH_HUB_PNG")) target.SavePng(png);
    pulse.Kill(false);
    LeaveHub();
}
static void BM_HubFramePulsingRaster(benchmark::State& state) { HubFramePulsing<SoftwareRenderTarget>(state); }
BENCHMARK(BM_HubFramePulsingRaster)->Unit(benchmark::kMillisecond)->Iterations(300);

// The same settled hub drawn whole every frame, from the backdrop up, as a screen change, a view fading as a
// whole or a resize draws it; p50, p99 and max. Drawn by our rasteriser.
template <class Target>
void HubFrameWhole(benchmark::State& state) {
    Target target(540, 960);
    if (!SettledHub(target)) {
        state.SkipWithError("the hub never settled");
        LeaveHub();
        return;
    }
    Bench::FrameTimes times;
    for (auto _ : state)
        times.Time([&] { FrameLoop::RunFrame(1.0f / 60.0f, &target.Context(), FrameLoop::FrameDraw::Always); });
    times.Report(state);
    LeaveHub();
}
static void BM_HubFrameWholeRaster(benchmark::State& state) { HubFrameWhole<SoftwareRenderTarget>(state); }
BENCHMARK(BM_HubFrameWholeRaster)->Unit(benchmark::kMillisecond)->Iterations(100);
