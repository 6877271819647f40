/*
 * Converts lengths of time between 100 ns ticks, fractional units and text. The factories share
 * one helper that rounds and saturates. Both formatters split an unsigned magnitude by division
 * and remainder, so the sign is handled apart from the digits. The parser moves a single position
 * through the trimmed text, reads each number with a digit limit, and combines the parts into
 * ticks only after their ranges are checked.
 */
#include "Engine/Time/TimeSpan.h"
#include "Engine/Time/FormatLiteral.h"

#include <cmath>
#include <stdexcept>

namespace Velmora::Engine {

namespace {

TimeSpan FromScaled(double value, int64_t scale) {
    // NaN compares false with both limits below, so without this check it would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept a NaN value");
    // For example, 1.5 seconds times 10,000,000 gives 15,000,000 ticks.
    const double ticks = std::round(value * static_cast<double>(scale));
    // The limit sits a little under the int64 maximum of about 9.223e18, so the cast below stays
    // in range. Infinities saturate here too.
    if (ticks >= 9.2e18) return TimeSpan::MaxValue();
    if (ticks <= -9.2e18) return TimeSpan::MinValue();
    return TimeSpan(static_cast<int64_t>(ticks));
}

using Detail::AppendPadded;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads up to maxDigits decimal digits at pos; false when there are none or the value overflows.
bool ReadNumber(std::string_view text, size_t& pos, int64_t& value, size_t maxDigits = 9) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        // A run longer than the limit fails instead of being split: with a limit of 2, "123" is
        // refused at its third digit. The default of 9 digits also keeps the value far from
        // overflow.
        if (pos - start >= maxDigits) return false;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromScaled(days, TICKS_PER_DAY); }
TimeSpan TimeSpan::FromHours(double hours) { return FromScaled(hours, TICKS_PER_HOUR); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromScaled(minutes, TICKS_PER_MINUTE); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromScaled(seconds, TICKS_PER_SECOND); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return FromScaled(ms, TICKS_PER_MILLISECOND); }

std::string TimeSpan::ToString() const {
    std::string out;
    // Work on the magnitude as unsigned so that MinValue does not overflow.
    const bool negative = m_Ticks < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(m_Ticks) : static_cast<uint64_t>(m_Ticks);
    if (negative) out += '-';
    const uint64_t days = magnitude / TICKS_PER_DAY;
    // The day part appears only when there is one: 36 hours give "1.12:00:00", 12 hours give
    // "12:00:00".
    if (days > 0) {
        out += std::to_string(days);
        out += '.';
    }
    AppendPadded(out, static_cast<int64_t>(magnitude / TICKS_PER_HOUR % 24), 2);
    out += ':';
    AppendPadded(out, static_cast<int64_t>(magnitude / TICKS_PER_MINUTE % 60), 2);
    out += ':';
    AppendPadded(out, static_cast<int64_t>(magnitude / TICKS_PER_SECOND % 60), 2);
    const uint64_t fraction = magnitude % TICKS_PER_SECOND;
    if (fraction != 0) {
        out += '.';
        // The width of 7 keeps the place value, since a second has 10,000,000 ticks: 5 ticks must
        // read ".0000005", not ".5".
        AppendPadded(out, static_cast<int64_t>(fraction), 7);
    }
    return out;
}

// Writes the magnitude only, so a caller that wants a minus sign adds it. A colon is not a
// specifier and has to be escaped or quoted, as in "m\:ss".
std::string TimeSpan::ToString(std::string_view format) const {
    const uint64_t magnitude =
        m_Ticks < 0 ? 0 - static_cast<uint64_t>(m_Ticks) : static_cast<uint64_t>(m_Ticks);
    const uint64_t fraction = magnitude % TICKS_PER_SECOND;
    std::string out;
    size_t i = 0;
    auto bad = [] { Detail::FormatError(); };
    while (i < format.size()) {
        const char c = format[i];
        const size_t run = Detail::FormatRun(format, i);
        switch (c) {
        case 'd':
            if (run > 8) bad();
            // Days are the whole count, while hours, minutes and seconds wrap at 24, 60 and 60. A
            // format without 'd' therefore drops full days: 25 hours under "hh" give "01".
            AppendPadded(out, static_cast<int64_t>(magnitude / TICKS_PER_DAY), run);
            break;
        case 'h':
            if (run > 2) bad();
            AppendPadded(out, static_cast<int64_t>(magnitude / TICKS_PER_HOUR % 24), run);
            break;
        case 'm':
            if (run > 2) bad();
            AppendPadded(out, static_cast<int64_t>(magnitude / TICKS_PER_MINUTE % 60), run);
            break;
        case 's':
            if (run > 2) bad();
            AppendPadded(out, static_cast<int64_t>(magnitude / TICKS_PER_SECOND % 60), run);
            break;
        case 'f':
        case 'F': {
            if (run > 7) bad();
            out += Detail::FractionDigits(static_cast<int64_t>(fraction), run, c == 'F');
            break;
        }
        case '\\':
        case '\'':
        case '"':
            Detail::AppendFormatLiteral(format, i, out);
            // The literal helper moves i itself, so the shared advance after the switch must be
            // skipped.
            continue;
        default:
            bad();
        }
        i += run;
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    size_t end = text.size();
    while (end > pos && IsSpace(text[end - 1])) --end;
    // Cutting from index 0 rather than from pos keeps pos valid for the shortened text.
    text = text.substr(0, end);
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    int64_t first = 0;
    // Eight digits are just enough for the largest day count, 10,675,199. A space after the minus
    // sign or a leading plus fails here, as a digit must come next.
    if (!ReadNumber(text, pos, first, 8)) return std::nullopt;
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    // A lone number means days, so "5" is five days while "5:00" is five hours.
    if (pos == text.size()) {
        if (first > 10'675'199) return std::nullopt;
        days = first;
    } else {
        if (text[pos] == '.') {
            days = first;
            ++pos;
            // The number after the dot is hours, never a decimal part: "1.5" fails at the colon
            // check below, while "1.5:00" is one day and five hours.
            if (!ReadNumber(text, pos, hours, 2)) return std::nullopt;
        } else {
            hours = first;
        }
        if (pos >= text.size() || text[pos] != ':') return std::nullopt;
        ++pos;
        if (!ReadNumber(text, pos, minutes, 2)) return std::nullopt;
        if (pos < text.size()) {
            if (text[pos] != ':') return std::nullopt;
            ++pos;
            if (!ReadNumber(text, pos, seconds, 2)) return std::nullopt;
            if (pos < text.size()) {
                if (text[pos] != '.') return std::nullopt;
                ++pos;
                const size_t start = pos;
                if (!ReadNumber(text, pos, fraction, 7)) return std::nullopt;
                // Scales a short fraction up to ticks: "5" is one digit, so six multiplications
                // give 5,000,000 ticks, half a second.
                for (size_t n = pos - start; n < 7; ++n) fraction *= 10;
            }
        }
        if (pos != text.size()) return std::nullopt;
        // The day limit is one lower than for a lone number because up to a day less one tick is
        // added to it, which keeps the sum below within int64. "24:00" is refused; a full day is
        // written "1.00:00".
        if (hours > 23 || minutes > 59 || seconds > 59 || days > 10'675'198) return std::nullopt;
    }
    int64_t ticks = days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
                    seconds * TICKS_PER_SECOND + fraction;
    return TimeSpan(negative ? -ticks : ticks);
}

} // namespace Velmora::Engine
