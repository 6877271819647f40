#pragma once
#include <algorithm>

#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine {

// Runs `step(t)` once a frame for `duration` scaled seconds, t the elapsed fraction in 0..1 (the last call
// gets 1); the first call comes the frame after the start. A step that returns false ends the run early.
template <class F>
Coroutine Over(float duration, F step) {
    float elapsed = 0;
    while (elapsed < duration) {
        co_await NextFrame{};
        elapsed += Time::DeltaTime();
        if (!step(std::clamp(duration > 0 ? elapsed / duration : 1.0f, 0.0f, 1.0f))) co_return;
    }
}

} // namespace Velmora::Engine
