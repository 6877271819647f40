/*
 * Builds text from a composite format and its arguments, and formats single numbers. FormatList
 * walks the format once, copies plain characters, and hands what follows an item's colon to
 * FormatArg::ToString, then pads the result. ToString chooses by the held type: a number's format
 * is split by StandardNumberFormat and carried out by NumberWithFormat, while dates and spans
 * write themselves. Calls share no state, and a malformed item ends the call with FormatError.
 */
#include "Engine/Text/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Velmora::Engine {

namespace {

// Expects bare digits, since a sign would be counted as one. A comma goes in where the digits
// still to come are a multiple of three: 1234567 gets one before i = 1 and i = 4, giving
// 1,234,567.
std::string Group(std::string digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string FixedDigits(double magnitude, int decimals) {
    // Half away from zero on the decimal text, not on the binary value: 2.5 → "3", 0.125 (N2) → "0.13".
    char buffer[512];
    // Three digits more than asked for, so there is one to round on. This settles values stored
    // just under a half: 1.005 comes out as 1.00500 and becomes 1.01 at two decimals.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals + 3);
    std::string text(buffer, result.ptr);
    // Round the extra digits away.
    const size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    const bool roundUp = fraction.size() > static_cast<size_t>(decimals) && fraction[decimals] >= '5';
    fraction.resize(decimals);
    // The point is left out so that a carry can run from the decimals into the whole part: 9.996
    // at two decimals gives 999, which turns into 000, gets a leading 1 and is split from the end
    // into 10 and 00.
    std::string all = whole + fraction;
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0) {
            if (all[i] == '9') {
                all[i] = '0';
                --i;
            } else {
                ++all[i];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
    }
    whole = all.substr(0, all.size() - decimals);
    fraction = all.substr(all.size() - decimals);
    return whole + (decimals > 0 ? "." + fraction : "");
}

// N and F read value; D and X read asInteger and throw when integral is false. A precision of -1
// means none was given: N and F then take two decimals, D and X add no padding.
std::string NumberWithFormat(double value, char kind, int precision, bool integral, int64_t asInteger) {
    switch (kind) {
    case 'N':
    case 'n': {
        const int decimals = precision < 0 ? 2 : precision;
        std::string fixed = FixedDigits(std::fabs(value), decimals);
        const size_t dot = fixed.find('.');
        std::string out = Group(fixed.substr(0, dot));
        if (dot != std::string::npos) out += fixed.substr(dot);
        // A value that rounds to zero loses its sign: -0.001 at two decimals is 0.00, not -0.00.
        const bool zero = fixed.find_first_not_of("0.") == std::string::npos;
        return (value < 0 && !zero ? "-" : "") + out;
    }
    case 'F':
    case 'f': {
        const int decimals = precision < 0 ? 2 : precision;
        std::string fixed = FixedDigits(std::fabs(value), decimals);
        const bool zero = fixed.find_first_not_of("0.") == std::string::npos;
        return (value < 0 && !zero ? "-" : "") + fixed;
    }
    case 'D':
    case 'd': {
        if (!integral) throw FormatError();
        // Adding 1 before negating keeps the smallest int64_t from overflowing: -5 goes to 4, then
        // 5. The padding below leaves the sign uncounted, so D3 gives -005.
        std::string digits = std::to_string(asInteger < 0 ? -(asInteger + 1) + 1ULL : static_cast<uint64_t>(asInteger));
        if (precision > 0 && static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
        return (asInteger < 0 ? "-" : "") + digits;
    }
    case 'X':
    case 'x': {
        if (!integral) throw FormatError();
        char buffer[32];
        auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(asInteger), 16);
        std::string digits(buffer, r.ptr);
        if (kind == 'X')
            for (char& ch : digits) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (precision > 0 && static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
        return digits;
    }
    default:
        throw FormatError();
    }
}

// Splits "N0" into its letter and precision; false when the text is not a standard number format.
bool StandardNumberFormat(std::string_view format, char& kind, int& precision) {
    // One letter and at most two digits, so a given precision lies within 0 to 99. Unknown letters
    // pass here and are refused by NumberWithFormat.
    if (format.empty() || format.size() > 3) return false;
    kind = format[0];
    precision = -1;
    if (format.size() > 1) {
        int p = 0;
        for (char ch : format.substr(1)) {
            if (ch < '0' || ch > '9') return false;
            p = p * 10 + (ch - '0');
        }
        precision = p;
    }
    return true;
}

} // namespace

std::string TextFormat::FormatDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, r.ptr);
    const size_t e = text.find('e');
    if (e != std::string::npos) {
        // "1e+20" → "1E+20", "1e-07" → "1E-07".
        text[e] = 'E';
    }
    if (text == "-0") return "-0";
    return text;
}

std::string TextFormat::FormatN0(int64_t value) {
    // Negating as unsigned wraps instead of overflowing, so the smallest int64_t also gets its
    // true magnitude.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return (value < 0 ? "-" : "") + Group(std::to_string(magnitude));
}

std::string TextFormat::FormatN(double value, int decimals) { return NumberWithFormat(value, 'N', decimals, false, 0); }

std::string FormatArg::ToString(std::string_view format) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Texts and booleans ignore the format: whatever follows the colon is accepted without
            // effect.
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return format.empty() ? v.ToString("M/d/yyyy h:mm:ss tt") : v.ToString(format);
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                return format.empty() || format == "c" ? v.ToString() : v.ToString(format);
            } else if constexpr (std::is_same_v<T, double>) {
                if (format.empty() || format == "G" || format == "R") return TextFormat::FormatDouble(v);
                char kind;
                int precision;
                if (!StandardNumberFormat(format, kind, precision)) throw FormatError();
                return NumberWithFormat(v, kind, precision, false, 0);
            } else {
                if (format.empty() || format == "G") return std::to_string(v);
                char kind;
                int precision;
                if (!StandardNumberFormat(format, kind, precision)) throw FormatError();
                // Grouped from the integer's own digits, because a double would lose the last
                // digit of 9007199254740993.
                if (kind == 'N' && (precision <= 0)) {
                    if constexpr (std::is_same_v<T, int64_t>) return TextFormat::FormatN0(v);
                    else return Group(std::to_string(v));
                }
                return NumberWithFormat(static_cast<double>(v), kind, precision, true, static_cast<int64_t>(v));
            }
        },
        m_Value);
}

std::string TextFormat::FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
    const std::vector<FormatArg> list(args);
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatError();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so a format cannot contain one; in {0}}} the
        // remaining pair then gives a literal brace.
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) throw FormatError();
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view kind;
        // The colon is cut off before a comma is looked for, so a comma inside the format is not
        // taken for an alignment. {0,-10:N2} splits into index 0, alignment -10 and format N2.
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
            kind = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
            auto r = std::from_chars(a.data(), a.data() + a.size(), alignment);
            if (a.empty() || r.ec != std::errc() || r.ptr != a.data() + a.size() || std::abs(alignment) > 1000)
                throw FormatError();
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        size_t index = 0;
        auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        // An unsigned index takes no sign, so {-1} fails here, as do {} and an index past the last
        // argument.
        if (item.empty() || r.ec != std::errc() || r.ptr != item.data() + item.size() || index >= list.size())
            throw FormatError();
        std::string text = list[index].ToString(kind);
        const size_t width = static_cast<size_t>(std::abs(alignment));
        // The width is a minimum and longer text is never cut. Under {0,5} the text 42 gets three
        // spaces in front; a negative alignment puts them behind.
        if (text.size() < width) {
            if (alignment > 0) text.insert(0, width - text.size(), ' ');
            else text.append(width - text.size(), ' ');
        }
        out += text;
        i = close + 1;
    }
    return out;
}

} // namespace Velmora::Engine
