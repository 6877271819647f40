/*
 * Runs logic-only frames of a particle flight through the frame loop, passing no render context.
 * Scene, scheduler and particle targets are global state, so they are cleared before the canvas
 * and target are built and again after the last frame. Inside the timed loop each frame is
 * followed by a check of the stack, and a finished stack is replaced at once by a new burst.
 */
#include <benchmark/benchmark.h>

#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/UIParticle.h"
#include "Code/UI/UIParticleTarget.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

using namespace Velmora;
using namespace Velmora::Engine;

// One frame of logic (no drawing) while a burst of 50 coins with trails flies into its target; a new burst
// starts as soon as the last one lands, so the mean covers whole flights, their creation included.
static void BM_ParticleBurst50WithTrailsFrame(benchmark::State& state) {
    SceneManager::ResetForTests();
    Scheduler::Clear();
    Time::Reset();
    Velmora::UI::UIParticle::ResetTargetsForTests();
    Screen::SetSize(1080, 1920);
    auto* canvas = SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    auto* targetRt = Engine::UI::RectTransform::Create("Target", &canvas->Owner());
    targetRt->SetAnchoredPosition({0, 860});
    targetRt->Owner().AddComponent<Velmora::UI::UIParticleTarget>();
    auto burst = [&] {
        return Velmora::UI::Animation::UIParticleStack::Create(Data::UIParticleType::Coin, canvas->Owner(), {540, 500, 0}, 50)
            ->SetStartingScale(0)
            ->EnableTrail()
            ->SetTrailScale(0.6f, 0)
            ->DistributeTotalValueAmongstParticles(500)
            ->Begin();
    };
    auto* stack = burst();
    long frames = 0, flights = 0;
    for (auto _ : state) {
        FrameLoop::RunFrame(1.0f / 60.0f, nullptr);
        ++frames;
        if (stack->Completed()) {
            // The finished stack's object is destroyed before the next burst, so old stacks don't
            // pile up in the scene; the pointer must be reassigned before the next pass reads it.
            SceneObject::Destroy(&stack->Owner());
            stack = burst();
            ++flights;
        }
    }
    // Frames of a last, unfinished flight count too: 250 frames with 2 landings give 125. A run
    // too short for a landing reports 0 instead of dividing by zero.
    state.counters["frames_per_flight"] = flights > 0 ? static_cast<double>(frames) / static_cast<double>(flights) : 0;
    SceneManager::ResetForTests();
    Scheduler::Clear();
    FrameLoop::ClearSystems();
    Velmora::UI::UIParticle::ResetTargetsForTests();
}
BENCHMARK(BM_ParticleBurst50WithTrailsFrame)->Unit(benchmark::kMicrosecond);
