/*
 * Reads the system time together with the local offset, or asks a replaceable source instead. One
 * stored function decides: while it is empty the real clock answers, and once set it answers every
 * query. The single-value getters go through Now, so an override reaches them too.
 */
#include "Engine/Platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Velmora::Engine {
namespace {
Clock::Source& Override() {
    static Clock::Source source;
    return source;
}
int SystemOffsetAt(double unixSeconds) {
    // Rounds down rather than towards zero, so -0.5 falls in second -1 and not in second 0.
    const std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm local{};
    // A time that cannot be broken down into calendar fields counts as offset 0.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}
} // namespace

ClockReading Clock::Now() {
    if (Override()) return Override()();
    using namespace std::chrono;
    const double now = duration<double>(system_clock::now().time_since_epoch()).count();
    // The offset is taken for the very instant read above, so both values agree even around a
    // daylight saving change.
    return {now, SystemOffsetAt(now)};
}

double Clock::NowUnixSeconds() { return Now().unixSeconds; }
int Clock::LocalOffsetSeconds() { return Now().localOffsetSeconds; }

int Clock::LocalOffsetSecondsAt(double unixSeconds) {
    if (Override()) return Override()().localOffsetSeconds;
    return SystemOffsetAt(unixSeconds);
}

void Clock::SetOverride(Source source) { Override() = std::move(source); }
void Clock::SetFixed(double unixSeconds, int localOffsetSeconds) {
    SetOverride([reading = ClockReading{unixSeconds, localOffsetSeconds}] { return reading; });
}
void Clock::ResetOverride() { Override() = nullptr; }
bool Clock::IsOverridden() { return static_cast<bool>(Override()); }

} // namespace Velmora::Engine
