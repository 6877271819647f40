/*
 * Steps the tween system directly rather than through the frame loop, so the timing holds the
 * tween work alone.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Scene.h"

using namespace Velmora::Engine;

// 1,000 running tweens (moves, scales and float setters over 250 objects) advanced by one frame.
static void BM_TweenStep1000(benchmark::State& state) {
    SceneManager::ResetForTests();
    TweenSystem::KillAll();
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 250; ++i) objects.push_back(SceneObject::Create("t"));
    std::vector<float> sink(250);
    // Gives 250 tweens of each kind. Even objects get moves and turns, odd ones scales and float
    // setters: object 0 is reached at 0, 250, 500 and 750. The length of 1e6 outlasts any real
    // run, since steps of 1/60 would need 60 million updates.
    for (int i = 0; i < 1000; ++i) {
        SceneObject* o = objects[static_cast<size_t>(i % 250)];
        switch (i % 4) {
        case 0: Tweens::Move(o->GetTransform(), {5, 5, 0}, 1e6f); break;
        case 1: Tweens::Scale(o->GetTransform(), 2.0f, 1e6f).SetEase(Ease::OutBack); break;
        case 2: Tweens::RotateLocal(o->GetTransform(), {0, 0, 90}, 1e6f); break;
        default: {
            float* f = &sink[static_cast<size_t>(i % 250)];
            Tweens::FloatFromTo(*o, 0, 1, 1e6f, [f](float v) { *f = v; }).SetEase(Ease::InOutSine);
        }
        }
    }
    for (auto _ : state) TweenSystem::Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["tweens"] = static_cast<double>(TweenSystem::RunningCount());
    // The setters hold raw pointers into `sink`, so the tweens must go before it does.
    TweenSystem::KillAll();
    SceneManager::ResetForTests();
}
BENCHMARK(BM_TweenStep1000)->Unit(benchmark::kMicrosecond);
