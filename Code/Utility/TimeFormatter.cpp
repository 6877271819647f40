#include "Code/Utility/TimeFormatter.h"

#include <cstdio>

namespace Velmora {

using Engine::TimeSpan;

namespace {

TimeSpan NotNegative(TimeSpan span) { return span < TimeSpan::Zero() ? TimeSpan::Zero() : span; }

std::string Two(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string HoursMinutesSeconds(TimeSpan s) { return Two(s.Hours()) + ":" + Two(s.Minutes()) + ":" + Two(s.Seconds()); }
std::string MinutesSeconds(TimeSpan s) { return Two(s.Minutes()) + ":" + Two(s.Seconds()); }

} // namespace

std::string TimeFormatter::HourlyRewardFriendlyTimeStringMinutes(TimeSpan span) {
    const TimeSpan s = NotNegative(span);
    return s.TotalHours() >= 1 ? HoursMinutesSeconds(s) : MinutesSeconds(s);
}

std::string TimeFormatter::LabelFriendlyTimeString(TimeSpan span) {
    const TimeSpan s = NotNegative(span);
    return s.Hours() == 0 ? MinutesSeconds(s) : HoursMinutesSeconds(s);
}

std::string TimeFormatter::CountdownFriendlyTimeString(TimeSpan span) { return HoursMinutesSeconds(NotNegative(span)); }

std::string TimeFormatter::EventDurationTimeString(TimeSpan span) {
    const TimeSpan s = NotNegative(span);
    if (s.Days() > 0)
        return s.Hours() > 0 ? std::to_string(s.Days()) + "d " + std::to_string(s.Hours()) + "h" : std::to_string(s.Days()) + "d";
    if (s.Hours() > 0) return HoursMinutesSeconds(s);
    if (s.Minutes() > 0) return MinutesSeconds(s);
    return std::to_string(s.Seconds()) + "s";
}

std::string TimeFormatter::TextFriendlyTimeString(TimeSpan span) {
    const TimeSpan s = NotNegative(span);
    std::string out;
    if (s.Days() > 0) out += std::to_string(s.Days()) + "d ";
    if (s.Hours() > 0) out += std::to_string(s.Hours()) + "h ";
    if (s.Minutes() > 0) out += std::to_string(s.Minutes()) + "m ";
    return out + std::to_string(s.Seconds()) + "s";
}

} // namespace Velmora
