/*
 * Compares and steps between weekdays by their numbers, with Last and Next both built on DaysTo.
 */
#include "Code/Utility/DateTimeUtility.h"

namespace Velmora {

bool DateTimeUtility::WithinDayRange(const Engine::DateTime& date, DayOfWeek start, DayOfWeek end) {
    const int d = static_cast<int>(date.DayOfWeek()), s = static_cast<int>(start), e = static_cast<int>(end);
    // Friday (5) to Monday (1) wraps: Saturday passes as 6 >= 5, Sunday as 0 <= 1, and Wednesday
    // fails both.
    if (e < s) return d >= s || d <= e;
    return s <= d && d <= e;
}

int DateTimeUtility::DaysTo(DayOfWeek a, DayOfWeek b) {
    // C++ remainders can be negative: Saturday to Monday gives -5, and adding 7 makes it 2.
    return ((static_cast<int>(b) - static_cast<int>(a)) % 7 + 7) % 7;
}

Engine::DateTime DateTimeUtility::Last(const Engine::DateTime& current, DayOfWeek day) {
    int back = DaysTo(day, current.DayOfWeek());
    if (back == 0) back = 7;
    return current.AddDays(-back);
}

Engine::DateTime DateTimeUtility::Next(const Engine::DateTime& current, DayOfWeek day) {
    int forward = DaysTo(current.DayOfWeek(), day);
    if (forward == 0) forward = 7;
    return current.AddDays(forward);
}

} // namespace Velmora
