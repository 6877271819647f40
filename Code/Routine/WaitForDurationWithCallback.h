#pragma once
#include <algorithm>
#include <functional>

#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"

namespace Velmora {

// A timed wait that reports its progress every frame, the first report in the frame the wait begins and a
// last one with Elapsed == Duration on the frame it ends. The basic driver of the timed animations.
class WaitForDurationWithCallback : public Engine::IWaitCondition {
public:
    using UpdateCallback = std::function<void(float elapsed, float duration)>;
    WaitForDurationWithCallback(float duration, UpdateCallback callback)
        : Duration(duration), Callback(std::move(callback)) {}

    bool KeepWaiting() override {
        Elapsed = std::clamp(Elapsed + Engine::Time::DeltaTime(), 0.0f, std::max(Duration, 0.0f));
        if (Callback) Callback(Elapsed, Duration);
        return Elapsed < Duration;
    }

    float Duration;
    UpdateCallback Callback;
    float Elapsed = 0;
};

} // namespace Velmora
