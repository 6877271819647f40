#pragma once
#include <string>

#include "Engine/Time/TimeSpan.h"

namespace Velmora {

// The texts of countdowns, durations and counts shown on screen. hh, mm and ss are the span's hours (0-23),
// minutes and seconds components with two digits; whole days never appear in the colon forms, and a
// negative span shows its components without a sign. Numbers in the other forms are plain decimals (a
// negative one keeps its sign). The engine's text layer does the formatting.
class TimeFormatter {
public:
    // "hh:mm:ss" from one hour in total on, else "mm:ss".
    static std::string HourlyRewardFriendlyTimeStringMinutes(Engine::TimeSpan span);
    // "mm:ss" while the hours component is 0 or less, else "hh:mm:ss".
    static std::string LabelFriendlyTimeString(Engine::TimeSpan span);
    // "hh:mm:ss".
    static std::string CountdownFriendlyTimeString(Engine::TimeSpan span);
    // "mm:ss".
    static std::string CountdownFriendlyTimeStringMinutes(Engine::TimeSpan span);
    // With days "{d}d {h}h" (or "{d}d" at 0 hours); else "hh:mm:ss", "mm:ss" or "{s}s".
    static std::string EventDurationTimeString(Engine::TimeSpan span);
    // "{d}d ", "{h}h ", "{m}m " each only when above 0, then always "{s}s".
    static std::string TextFriendlyTimeString(Engine::TimeSpan span);
    // "{current} / {max}".
    static std::string ProgressAmountString(int current, int max);
};

} // namespace Velmora
