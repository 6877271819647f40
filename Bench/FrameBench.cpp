/*
 * Measures the frame loop's own cost with drawing off, using components that only count updates
 * and coroutines that only wait for the next frame.
 */
#include <benchmark/benchmark.h>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "Engine/Routines/Coroutine.h"

using namespace Velmora::Engine;

namespace {
class Ticker : public Component {
public:
    int ticks = 0;

protected:
    void OnUpdate() override { ++ticks; }
};
Coroutine Forever() {
    for (;;) co_await NextFrame{};
}
} // namespace

// An empty frame with 1,000 objects and 5,000 running coroutines (goal: well under 1 ms).
static void BM_EmptyFrame1000Objects5000Coroutines(benchmark::State& state) {
    SceneManager::ResetForTests();
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 1000; ++i) tickers.push_back(SceneObject::Create("o")->AddComponent<Ticker>());
    // The modulo gives each object five coroutines: object 0 hosts numbers 0, 1000, 2000, 3000 and
    // 4000.
    for (int i = 0; i < 5000; ++i) tickers[static_cast<size_t>(i % 1000)]->StartCoroutine(Forever());
    for (auto _ : state) FrameLoop::RunFrame(1.0f / 60.0f, nullptr);
    // Read before the teardown below clears the scheduler.
    state.counters["coroutines"] = static_cast<double>(Scheduler::RunningCount());
    SceneManager::ResetForTests();
    Scheduler::Clear();
}
// BenchMain.cpp finds its goal by this name; a rename silently drops that goal.
BENCHMARK(BM_EmptyFrame1000Objects5000Coroutines)->Unit(benchmark::kMicrosecond);
