#pragma once
#include <functional>

namespace Velmora::Engine {

// One reading of the device clock: seconds since the Unix epoch (UTC) and the local offset from UTC
// in force at that moment (east positive, daylight saving included).
struct ClockReading {
    double unixSeconds = 0.0;
    int localOffsetSeconds = 0;
};

// The device's date-time source. Only raw values: calendar types are built on top of it elsewhere.
// Tests replace the source with SetOverride and restore the real clock with ResetOverride.
class Clock {
public:
    using Source = std::function<ClockReading()>;

    static ClockReading Now();
    static double NowUnixSeconds();
    static int LocalOffsetSeconds();
    // The local offset in force at another instant (offsets change with daylight saving). Under an
    // override this is the override's offset.
    static int LocalOffsetSecondsAt(double unixSeconds);

    static void SetOverride(Source source);
    // Convenience for tests: a clock frozen at the given reading.
    static void SetFixed(double unixSeconds, int localOffsetSeconds);
    static void ResetOverride();
    static bool IsOverridden();
};

} // namespace Velmora::Engine
