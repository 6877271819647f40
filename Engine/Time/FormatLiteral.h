#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmora::Engine::Detail {

// The platform's error for a custom format it cannot write.
[[noreturn]] inline void FormatError() { throw std::invalid_argument("Input string was not in a correct format."); }

// How many times format[i] repeats from i on (a format specifier is a run of one letter).
inline size_t FormatRun(std::string_view format, size_t i) {
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == format[i]) ++run;
    return run;
}

// The value in decimal, zero-padded to width digits, after a minus sign when negative.
inline void AppendPadded(std::string& out, int64_t value, size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

// The first run (1 to 7) of the seven fraction-of-a-second digits of fractionTicks; the 'F' form
// (trimZeros) drops trailing zeros.
inline std::string FractionDigits(int64_t fractionTicks, size_t run, bool trimZeros) {
    std::string digits;
    AppendPadded(digits, fractionTicks, 7);
    digits.resize(run);
    if (trimZeros)
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

// Custom date and time-span formats share their literals: "\x" escapes one character and '...' or "..." quote
// a run. At format[i], appends the literal, moves i past it and answers true; answers false for anything else.
// An escape at the end or an unclosed quote is the platform's format error.
inline bool AppendFormatLiteral(std::string_view format, size_t& i, std::string& out) {
    const char c = format[i];
    if (c == '\\') {
        if (i + 1 >= format.size()) throw std::invalid_argument("Input string was not in a correct format.");
        out += format[i + 1];
        i += 2;
        return true;
    }
    if (c == '\'' || c == '"') {
        const size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) throw std::invalid_argument("Input string was not in a correct format.");
        out.append(format.substr(i + 1, close - i - 1));
        i = close + 1;
        return true;
    }
    return false;
}

} // namespace Velmora::Engine::Detail
