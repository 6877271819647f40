#pragma once
#include <cstdint>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// A signed length of time in ticks of 100 ns. Components (Days, Hours, ...) truncate toward zero, so a
// negative span has negative components; the texts show them without a sign where a caller asks for it.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_Ticks(hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE + seconds * TICKS_PER_SECOND) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : m_Ticks(days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
                  seconds * TICKS_PER_SECOND + milliseconds * TICKS_PER_MILLISECOND) {}

    // Fractional values are rounded to the nearest tick; values beyond the range saturate.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    constexpr int64_t Ticks() const { return m_Ticks; }
    constexpr int Days() const { return static_cast<int>(m_Ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / TICKS_PER_MILLISECOND % 1000); }
    double TotalDays() const { return static_cast<double>(m_Ticks) / TICKS_PER_DAY; }
    double TotalHours() const { return static_cast<double>(m_Ticks) / TICKS_PER_HOUR; }
    double TotalMinutes() const { return static_cast<double>(m_Ticks) / TICKS_PER_MINUTE; }
    double TotalSeconds() const { return static_cast<double>(m_Ticks) / TICKS_PER_SECOND; }
    double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TICKS_PER_MILLISECOND; }
    TimeSpan Duration() const { return TimeSpan(m_Ticks < 0 ? -m_Ticks : m_Ticks); }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    TimeSpan& operator+=(TimeSpan other) { m_Ticks += other.m_Ticks; return *this; }
    TimeSpan& operator-=(TimeSpan other) { m_Ticks -= other.m_Ticks; return *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]" (fraction only when not zero).
    std::string ToString() const;
    // Custom form: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, '\' escapes one character,
    // '...' or "..." quote literals. Any other character is a format error (std::invalid_argument),
    // as is an unclosed quote or a trailing backslash.
    std::string ToString(std::string_view format) const;

    // Reads "[ws][-]d[ws]" (whole days) or "[ws][-][d.]hh:mm[:ss[.fffffff]][ws]" with hours 0-23,
    // minutes and seconds 0-59. Anything else gives nothing.
    static std::optional<TimeSpan> TryParse(std::string_view text);

private:
    int64_t m_Ticks = 0;
};

} // namespace Velmora::Engine
