/*
 * Counts frames by letting each queued task post its successor until the last one runs the work;
 * raising the shared generation number makes tasks already queued end without effect.
 */
#include "Engine/Platform/Services/StandInScheduler.h"

#include <memory>

#include "Engine/Core/MainThread.h"

namespace Velmora::Engine {
namespace {
unsigned long long g_generation = 0;

void PostCountdown(unsigned long long generation, int remaining, std::shared_ptr<std::function<void()>> work) {
    MainThread::Post([generation, remaining, work] {
        if (generation != g_generation) return;
        // A delay of 3 posts tasks carrying 3, 2 and 1, and the third runs the work.
        if (remaining > 1) PostCountdown(generation, remaining - 1, work);
        else (*work)();
    });
}
} // namespace

void StandInScheduler::After(int frames, std::function<void()> work) {
    PostCountdown(g_generation, frames < 1 ? 1 : frames, std::make_shared<std::function<void()>>(std::move(work)));
}

void StandInScheduler::ResetForTests() { ++g_generation; }

} // namespace Velmora::Engine
