#pragma once
#include <string>

#include "Engine/Time/TimeSpan.h"

namespace Velmora::Engine {

// The texts of spans and counts shown on screen. hh, mm and ss are the span's hours (0-23), minutes and
// seconds components with two digits; whole days never appear in the colon forms, and a negative span shows
// its components without a sign. Placeholder numbers are plain decimals (a negative one keeps its sign).
class TimeFormatter {
public:
    static std::string CountdownFriendlyTimeString(TimeSpan span);          // hh:mm:ss
    static std::string CountdownFriendlyTimeStringMinutes(TimeSpan span);   // mm:ss
    static std::string LabelFriendlyTimeString(TimeSpan span);              // mm:ss while hours <= 0
    static std::string HourlyRewardFriendlyTimeStringMinutes(TimeSpan span); // hh:mm:ss from one hour
    static std::string EventDurationTimeString(TimeSpan span);              // "2d 5h", "2d", hh:mm:ss, mm:ss, "42s"
    static std::string TextFriendlyTimeString(TimeSpan span);               // "1d 2h 3m 4s", "1h 7s", "0s"
    static std::string ProgressAmountString(int current, int max);          // "3 / 10"
};

} // namespace Velmora::Engine
