#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Time/TimeSpan.h"

namespace Velmora::Engine {

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian),
// from MinValue (0001-01-01) to MaxValue (9999-12-31 23:59:59.9999999). The kind says whether the value is
// local device time, UTC or unspecified; comparison and arithmetic look at the ticks only. Arithmetic that
// would leave the range throws std::out_of_range.
class DateTime {
public:
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MAX_TICKS); }
    // The device clock's reading: seconds since the Unix epoch (UTC) and the local UTC offset in effect.
    static DateTime FromUnixSeconds(double seconds, int offsetSeconds);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // The local UTC offset used when a text with an explicit offset is converted to local time, and for the
    // offset written by the round-trip text of a local value. The engine clock keeps it current.
    static void SetLocalOffsetSeconds(int offsetSeconds);
    static int LocalOffsetSeconds();

    constexpr int64_t Ticks() const { return m_Ticks; }
    constexpr DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_Ticks / TimeSpan::TICKS_PER_HOUR % 24); }
    int Minute() const { return static_cast<int>(m_Ticks / TimeSpan::TICKS_PER_MINUTE % 60); }
    int Second() const { return static_cast<int>(m_Ticks / TimeSpan::TICKS_PER_SECOND % 60); }
    int Millisecond() const { return static_cast<int>(m_Ticks / TimeSpan::TICKS_PER_MILLISECOND % 1000); }
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TICKS_PER_DAY); }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(m_Ticks, kind); }

    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Same day of month where it exists, else the month's last day; the time of day is kept.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = AddTicks(-span.Ticks()); }
    constexpr bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

    // Custom form: yyyy yy y MM M dd d HH H hh h mm m ss s tt t f..fffffff F..FFFFFFF K, '\' escapes,
    // quoted literals; every other character is copied. The invariant culture: "/" and ":" as they are,
    // AM/PM designators.
    std::string ToString(std::string_view format) const;
    // "yyyy-MM-dd HH:mm:ss": the form in which dates and times are saved.
    std::string ToString() const;
    // "yyyy-MM-ddTHH:mm:ss.fffffffK": "Z" for UTC, "+hh:mm" for local, nothing for unspecified.
    std::string ToRoundTripString() const;

    // Lenient reading of the forms this system writes or has written:
    //   "yyyy-MM-dd[ HH:mm[:ss[.f...]]]" and "yyyy-MM-ddTHH:mm[:ss[.f...]][Z|+hh:mm|-hh:mm|+hhmm]"
    //   "M/d/yyyy[ h:mm[:ss] [AM|PM]]" (24-hour when there is no designator)
    // A text with an offset or "Z" is converted to local time (kind Local, LocalOffsetSeconds()); without
    // one the value is taken as it stands (kind Unspecified). Leading and trailing blanks are ignored.
    static std::optional<DateTime> TryParse(std::string_view text);

private:
    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

} // namespace Velmora::Engine
