#pragma once
#include <string>

#include "Engine/Time/TimeSpan.h"

namespace Velmora {

// The texts of countdowns and durations. A span below zero reads as zero.
class TimeFormatter {
public:
    // "hh:mm:ss" from one hour in total on, else "mm:ss".
    static std::string HourlyRewardFriendlyTimeStringMinutes(Engine::TimeSpan span);
    // "mm:ss" while the hours part is 0, else "hh:mm:ss" (days not shown).
    static std::string LabelFriendlyTimeString(Engine::TimeSpan span);
    // "hh:mm:ss".
    static std::string CountdownFriendlyTimeString(Engine::TimeSpan span);
    // With days "{d}d {h}h" (or "{d}d" at 0 hours); else "hh:mm:ss", "mm:ss" or "{s}s".
    static std::string EventDurationTimeString(Engine::TimeSpan span);
    // "{d}d ", "{h}h ", "{m}m " each only when above 0, then always "{s}s".
    static std::string TextFriendlyTimeString(Engine::TimeSpan span);
};

} // namespace Velmora
