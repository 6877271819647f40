/*
 * Converts between a tick count and calendar fields, and builds arithmetic, formatting and parsing
 * on that. Parts are range-checked and turned into ticks by TicksFromParts, and the reading side
 * divides the ticks into whole days and hands them to CivilFromDays. Results go back through the
 * tick constructor, which enforces the range. The one piece of shared state is the local UTC
 * offset, which matters when a zone is written or read, so it must be set before such texts are
 * handled.
 */
#include "Engine/Time/DateTime.h"
#include "Engine/Time/FormatLiteral.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

namespace Velmora::Engine {

namespace {

// Atomic so that one thread may update the offset while others format or parse. Until
// SetLocalOffsetSeconds is called, local time equals UTC.
std::atomic<int> s_LocalOffsetSeconds{0};

// Multiplied by the 864,000,000,000 ticks of a day this gives UNIX_EPOCH_TICKS, so the two
// constants must stay in step.
constexpr int64_t DAYS_0001_TO_1970 = 719'162;

// Days since 0001-01-01 of a valid civil date (Hinnant's algorithm, shifted to our epoch).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the preceding year, which puts the leap day last:
    // 2024-02-29 is handled as month 11 of a year 2023 that begins in March.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 yields the days before that month: 0 for March,
    // 31 for April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // 0001-01-01 gives 306 - 719468 + 719162 = 0, the first day of our count.
    return era * 146097 + doe - 719468 + DAYS_0001_TO_1970;
}

// The exact inverse of DaysFromCivil; a change to the epoch or the March-based year in one must be
// made in the other.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    const int64_t z = days - DAYS_0001_TO_1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days accumulated so far before dividing by 365, so that the last day of a
    // leap year does not spill into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the year before, so they get their year back here.
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int64_t TicksFromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is tested before DaysInMonth is called, because the || chain stops at the first
    // failure and DaysInMonth throws its own error for a bad month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
           minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND +
           millisecond * TimeSpan::TICKS_PER_MILLISECOND;
}

using Detail::AppendPadded;

// Writes hours and minutes only: -19800 becomes "-05:30", and 0 becomes "+00:00". Taking the
// magnitude first keeps the sign out of the minutes.
void AppendOffset(std::string& out, int offsetSeconds) {
    out += offsetSeconds < 0 ? '-' : '+';
    const int magnitude = std::abs(offsetSeconds);
    AppendPadded(out, magnitude / 3600, 2);
    out += ':';
    AppendPadded(out, magnitude / 60 % 60, 2);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A cursor over the text with the few reads the date forms need.
struct Cursor {
    // A view, not a copy: the characters must outlive the cursor.
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool Accept(char c) {
        if (!AtEnd() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Reads between minDigits and maxDigits digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        int count = 0;
        value = 0;
        while (!AtEnd() && IsDigit(text[pos]) && count < maxDigits) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++count;
        }
        // A digit left over after maxDigits is a failure, so "123" is not read as a one- or
        // two-digit number. The position is not restored on failure; a caller that wants another
        // try must remember where it began.
        return count >= minDigits && (AtEnd() || !IsDigit(text[pos]));
    }
    void SkipSpaces() {
        while (!AtEnd() && text[pos] == ' ') ++pos;
    }
};

// ".fffffff" after seconds: up to seven digits are kept, further digits are ignored.
bool ReadFraction(Cursor& c, int64_t& fractionTicks) {
    fractionTicks = 0;
    if (!c.Accept('.')) return true;
    int count = 0;
    while (!c.AtEnd() && IsDigit(c.text[c.pos])) {
        // Digits past the seventh are below one tick and are cut off, not rounded.
        if (count < 7) fractionTicks = fractionTicks * 10 + (c.text[c.pos] - '0');
        ++count;
        ++c.pos;
    }
    if (count == 0) return false;
    // Scales a short fraction up to ticks: ".5" reads as 5 and six more factors of ten make it
    // 5,000,000, half a second.
    for (int n = count; n < 7; ++n) fractionTicks *= 10;
    return true;
}

std::optional<DateTime> Build(int year, int month, int day, int hour, int minute, int second,
                              int64_t fraction) {
    // Turns range errors into an empty result, so a well-formed but impossible date such as
    // 2023-02-30 makes TryParse answer nullopt instead of throwing.
    try {
        return DateTime(TicksFromParts(year, month, day, hour, minute, second, 0) + fraction);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace

// The other constructors with arguments delegate to this one, so m_Ticks stays within 0 and
// MAX_TICKS; the field getters and AddTicks rely on that.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {
    if (ticks < 0 || ticks > MAX_TICKS) throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(TicksFromParts(year, month, day, 0, 0, 0, 0), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksFromParts(year, month, day, hour, minute, second, 0), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(TicksFromParts(year, month, day, hour, minute, second, millisecond), kind) {}

DateTime DateTime::FromUnixSeconds(double seconds, int offsetSeconds) {
    // NaN has to be stopped here: both comparisons of the range test below are false for it, and
    // the cast to an integer would then be undefined.
    if (!std::isfinite(seconds)) throw std::out_of_range("the clock reading is not a finite number");
    const double ticks = std::floor(seconds * TimeSpan::TICKS_PER_SECOND) +
                         static_cast<double>(UNIX_EPOCH_TICKS) +
                         static_cast<double>(offsetSeconds) * TimeSpan::TICKS_PER_SECOND;
    // As a double MAX_TICKS rounds up by one tick, so a value equal to that bound gets through
    // here and is refused by the constructor's exact integer test, with the same exception type.
    if (ticks < 0 || ticks > static_cast<double>(MAX_TICKS))
        throw std::out_of_range("the clock reading is outside the representable dates");
    return DateTime(static_cast<int64_t>(ticks), DateTimeKind::Local);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

void DateTime::SetLocalOffsetSeconds(int offsetSeconds) { s_LocalOffsetSeconds = offsetSeconds; }
int DateTime::LocalOffsetSeconds() { return s_LocalOffsetSeconds; }

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(m_Ticks / TimeSpan::TICKS_PER_DAY, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(m_Ticks / TimeSpan::TICKS_PER_DAY, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(m_Ticks / TimeSpan::TICKS_PER_DAY, y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    const int64_t days = m_Ticks / TimeSpan::TICKS_PER_DAY;
    // Counts from 1, so January 1 gives 1 and December 31 gives 365 or 366.
    return static_cast<int>(days - DaysFromCivil(Year(), 1, 1) + 1);
}
// Day 0 plus 1 gives Monday, as the enum starts at Sunday = 0. For 1970-01-01, (719162 + 1) % 7 =
// 4, a Thursday.
Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((m_Ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}
DateTime DateTime::Date() const { return DateTime(m_Ticks - m_Ticks % TimeSpan::TICKS_PER_DAY, m_Kind); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against the room left on either side instead of adding first, so even an extreme
    // argument cannot overflow the sum.
    if (ticks > MAX_TICKS - m_Ticks || ticks < -m_Ticks)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(m_Ticks + ticks, m_Kind);
}

namespace {
int64_t ScaledTicks(double value, int64_t scale) {
    const double ticks = std::round(value * static_cast<double>(scale));
    // Written as a negated <= so that NaN, which fails every ordered comparison, also throws and
    // never reaches the cast.
    if (!(std::fabs(ticks) <= static_cast<double>(DateTime::MAX_TICKS)))
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return static_cast<int64_t>(ticks);
}
} // namespace

DateTime DateTime::AddMilliseconds(double v) const { return AddTicks(ScaledTicks(v, TimeSpan::TICKS_PER_MILLISECOND)); }
DateTime DateTime::AddSeconds(double v) const { return AddTicks(ScaledTicks(v, TimeSpan::TICKS_PER_SECOND)); }
DateTime DateTime::AddMinutes(double v) const { return AddTicks(ScaledTicks(v, TimeSpan::TICKS_PER_MINUTE)); }
DateTime DateTime::AddHours(double v) const { return AddTicks(ScaledTicks(v, TimeSpan::TICKS_PER_HOUR)); }
DateTime DateTime::AddDays(double v) const { return AddTicks(ScaledTicks(v, TimeSpan::TICKS_PER_DAY)); }

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    CivilFromDays(m_Ticks / TimeSpan::TICKS_PER_DAY, y, m, d);
    // Counts months from year 0, which makes year carries plain division: 2023-01-31 plus one
    // month is 24277, giving year 2023 and month 2, and the day is then cut to 28.
    const int64_t index = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    const int64_t newYear = index / 12;
    const int newMonth = static_cast<int>(index % 12) + 1;
    // An index below 12 falls before year 1. The test also precedes any use of a negative
    // remainder as a month.
    if (index < 12 || newYear > 9999)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    const int newDay = std::min(d, DaysInMonth(static_cast<int>(newYear), newMonth));
    return DateTime(DaysFromCivil(newYear, newMonth, newDay) * TimeSpan::TICKS_PER_DAY + TimeOfDay().Ticks(),
                    m_Kind);
}

std::string DateTime::ToString(std::string_view format) const {
    int year, month, day;
    CivilFromDays(m_Ticks / TimeSpan::TICKS_PER_DAY, year, month, day);
    std::string out;
    size_t i = 0;
    // Throws, so the cases that call it do not go on to write anything.
    auto bad = [] { Detail::FormatError(); };
    while (i < format.size()) {
        const char c = format[i];
        // A specifier is a whole run of one letter, and its length selects the width; the loop
        // then steps over the run at once.
        const size_t run = Detail::FormatRun(format, i);
        switch (c) {
        case 'y':
            // One or two letters keep the last two digits of the year: 2005 is "5" with "y" and
            // "05" with "yy".
            if (run <= 2) AppendPadded(out, year % 100, run);
            else AppendPadded(out, year, run);
            break;
        case 'M':
            if (run > 2) bad(); // month names are not part of the invariant forms we write
            AppendPadded(out, month, run);
            break;
        case 'd':
            if (run > 2) bad();
            AppendPadded(out, day, run);
            break;
        case 'H':
            AppendPadded(out, Hour(), std::min<size_t>(run, 2));
            break;
        case 'h': {
            // The 12-hour clock has no zero: hours 0 and 12 both show as 12, and 13 shows as 1.
            const int h12 = Hour() % 12 == 0 ? 12 : Hour() % 12;
            AppendPadded(out, h12, std::min<size_t>(run, 2));
            break;
        }
        case 'm':
            AppendPadded(out, Minute(), std::min<size_t>(run, 2));
            break;
        case 's':
            AppendPadded(out, Second(), std::min<size_t>(run, 2));
            break;
        case 't':
            out += run == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
            break;
        case 'f':
        case 'F': {
            if (run > 7) bad();
            const std::string digits = Detail::FractionDigits(m_Ticks % TimeSpan::TICKS_PER_SECOND, run, c == 'F');
            // When 'F' trims the fraction to nothing, the point before it goes too, so "ss.FFF" on
            // a whole second gives "05" and not "05.".
            if (c == 'F' && digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
            out += digits;
            break;
        }
        case 'K':
            // The offset is the one in effect when the text is written, not one stored with the
            // value. An unspecified kind writes nothing.
            if (m_Kind == DateTimeKind::Utc) out += 'Z';
            else if (m_Kind == DateTimeKind::Local) AppendOffset(out, LocalOffsetSeconds());
            break;
        case '\\':
        case '\'':
        case '"':
            Detail::AppendFormatLiteral(format, i, out);
            // The literal has already moved i past itself, so the step by run at the loop's end
            // must be skipped.
            continue;
        default:
            out.append(run, c);
        }
        i += run;
    }
    return out;
}

std::string DateTime::ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }

std::string DateTime::ToRoundTripString() const { return ToString("yyyy-MM-dd'T'HH:mm:ss.fffffffK"); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    Cursor c{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;

    // Year first: yyyy-MM-dd with a blank or 'T' before the time.
    if (text.size() >= 5 && IsDigit(text[0]) && text.find('-') == 4) {
        // A dash at index 4 commits the text to this form; a failure from here on does not fall
        // back to the month-first one.
        if (!c.Number(4, 4, year) || !c.Accept('-') || !c.Number(1, 2, month) || !c.Accept('-') ||
            !c.Number(1, 2, day))
            return std::nullopt;
        if (c.AtEnd()) return Build(year, month, day, 0, 0, 0, 0);
        const bool iso = c.Accept('T');
        if (!iso && !c.Accept(' ')) return std::nullopt;
        if (!iso) c.SkipSpaces();
        if (!c.Number(1, 2, hour) || !c.Accept(':') || !c.Number(2, 2, minute)) return std::nullopt;
        if (c.Accept(':') && !c.Number(2, 2, second)) return std::nullopt;
        if (!ReadFraction(c, fraction)) return std::nullopt;
        auto value = Build(year, month, day, hour, minute, second, fraction);
        if (!value) return std::nullopt;
        // Without a zone the clock reading is kept unshifted, with kind Unspecified.
        if (c.AtEnd()) return value;
        // An explicit zone: convert the instant to local time.
        int offsetSeconds = 0;
        if (c.Accept('Z')) {
            offsetSeconds = 0;
        } else {
            const bool plus = c.Accept('+');
            if (!plus && !c.Accept('-')) return std::nullopt;
            int oh = 0, om = 0;
            const size_t mark = c.pos;
            if (!c.Number(2, 2, oh)) {
                // "+hhmm" reads as four digits.
                int both = 0;
                // For "+0530" the two-digit read fails because more digits follow, so a fresh
                // cursor starts again right after the sign and reads 530, split into 5 hours and
                // 30 minutes.
                Cursor again{text, mark};
                if (!again.Number(4, 4, both)) return std::nullopt;
                c = again;
                oh = both / 100;
                om = both % 100;
            } else if (c.Accept(':')) {
                if (!c.Number(2, 2, om)) return std::nullopt;
            } else if (!c.AtEnd()) {
                if (!c.Number(2, 2, om)) return std::nullopt;
            }
            if (oh > 14 || om > 59) return std::nullopt;
            offsetSeconds = (oh * 3600 + om * 60) * (plus ? 1 : -1);
        }
        if (!c.AtEnd()) return std::nullopt;
        // Removes the text's offset and adds the local one: 12:00+02:00 with a local offset of
        // +05:00 shifts by three hours to 15:00.
        const int64_t shift = static_cast<int64_t>(LocalOffsetSeconds() - offsetSeconds) * TimeSpan::TICKS_PER_SECOND;
        const int64_t ticks = value->Ticks() + shift;
        // Checked before construction, since the constructor would throw where a parse must answer
        // nullopt.
        if (ticks < 0 || ticks > MAX_TICKS) return std::nullopt;
        return DateTime(ticks, DateTimeKind::Local);
    }

    // Month first: M/d/yyyy [h:mm[:ss] [AM|PM]].
    if (!c.Number(1, 2, month) || !c.Accept('/') || !c.Number(1, 2, day) || !c.Accept('/') ||
        !c.Number(4, 4, year))
        return std::nullopt;
    if (c.AtEnd()) return Build(year, month, day, 0, 0, 0, 0);
    if (!c.Accept(' ')) return std::nullopt;
    c.SkipSpaces();
    if (!c.Number(1, 2, hour) || !c.Accept(':') || !c.Number(2, 2, minute)) return std::nullopt;
    if (c.Accept(':') && !c.Number(2, 2, second)) return std::nullopt;
    if (!ReadFraction(c, fraction)) return std::nullopt;
    c.SkipSpaces();
    if (!c.AtEnd()) {
        // The whole remainder must be the designator, in one case throughout; "Pm" or text after
        // it is refused.
        const std::string_view rest = text.substr(c.pos);
        const bool am = rest == "AM" || rest == "am";
        const bool pm = rest == "PM" || rest == "pm";
        if (!am && !pm) return std::nullopt;
        if (hour < 1 || hour > 12) return std::nullopt;
        // The remainder maps 12 to 0 before the afternoon half is added: 12 AM is 0, 12 PM is 12
        // and 3 PM is 15.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    return Build(year, month, day, hour, minute, second, fraction);
}

} // namespace Velmora::Engine
