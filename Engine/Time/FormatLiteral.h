#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmora::Engine::Detail {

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
