#include <benchmark/benchmark.h>

#include <chrono>

#include "Bench/ReturningPlayer.h"

#include "Code/App/GameScenes.h"
#include "Code/App/GameStartupScreens.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/UI/Views/HubView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"

using namespace Velmora;
using namespace Velmora::Engine;

// A returning player's start of the game scene to the first frame in which the hub accepts input, headless,
// drawing off. The player's own waits (privacy gate, landing screen) are taken out by screens that open
// nothing; the design's fixed waits (fades, the hub's 0.35 s) still run at 1/60 s steps and are reported
// apart as simulated seconds.
static void BM_ColdStartToInteractiveHub(benchmark::State& state) {
    double simulated = 0;
    for (auto _ : state) {
        Velmora::Bench::PrepareReturningPlayer();
        RenderSystem::Install();
        AnimationSystem::Install();
        Velmora::Bench::LoadGameScene();
        int frames = 0;
        auto interactive = [] {
            auto* hub = SceneManager::FindComponent<Velmora::UI::HubView>();
            return hub && hub->Settled();
        };
        while (!interactive() && frames < 3000) {
            FrameLoop::RunFrame(1.0f / 60.0f, nullptr);
            ++frames;
        }
        simulated = frames / 60.0;
        if (!interactive()) state.SkipWithError("the hub never became interactive");
    }
    state.counters["simulated_s"] = simulated;
    SceneManager::ResetForTests();
    Scheduler::Clear();
    FrameLoop::ClearSystems();
}
BENCHMARK(BM_ColdStartToInteractiveHub)->Unit(benchmark::kMillisecond)->Iterations(3);
