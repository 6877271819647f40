#include "Code/Config/PromotionWindow.h"

#include <algorithm>

#include "Engine/Log/Log.h"

namespace Velmora::Config {

using Engine::DateTime;

namespace {
// Sums of ticks stay far inside int64: dates are below 3.2e18 and the spans of a configuration (from 32-bit
// seconds) below 4.3e16 each.
DateTime Clamped(int64_t ticks) { return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS)); }
} // namespace

PromotionWindow PromotionWindow::AvailabilityRange(const PromotionConfig& config, DateTime now) {
    const int64_t first = config.ActivationDate().Ticks() + config.ActivationTime().Ticks();
    const int64_t duration = config.Duration().Ticks();
    const int64_t step = config.RepeatInterval().Ticks() + duration;
    const int64_t firstEnd = first + duration;
    if (step <= 0)
        Engine::Log::Error("[promos] " + config.Id() + " repeats with a step of zero or less; only its first window is used");
    if (firstEnd > now.Ticks() || step <= 0) return {Clamped(first), Clamped(firstEnd)};
    // The walk moves on while end <= now: the answer is the first k >= 1 with first + k*step + duration > now.
    const int64_t k = (now.Ticks() - firstEnd) / step + 1;
    const int64_t start = first + k * step;
    return {Clamped(start), Clamped(start + duration)};
}

} // namespace Velmora::Config
