#pragma once
#include "Engine/Time/DateTime.h"

namespace Velmora {

// Weekday arithmetic (Sunday 0 to Saturday 6).
class DateTimeUtility {
public:
    using DayOfWeek = Engine::DayOfWeek;
    // start <= weekday <= end; when end < start the range wraps over the end of the week.
    static bool WithinDayRange(const Engine::DateTime& date, DayOfWeek start, DayOfWeek end);
    // The nearest earlier date on `day` at the same time of day; 7 days earlier when already on `day`.
    static Engine::DateTime Last(const Engine::DateTime& current, DayOfWeek day);
    // The nearest later date on `day` at the same time of day; 7 days later when already on `day`.
    static Engine::DateTime Next(const Engine::DateTime& current, DayOfWeek day);
    // Days forward from a to b, 0 to 6.
    static int DaysTo(DayOfWeek a, DayOfWeek b);
};

} // namespace Velmora
