#pragma once
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Text/FormatArg.h"

namespace Velmora::Engine {

// A format string that does not parse, or an item whose index has no argument.
class FormatError : public std::invalid_argument {
public:
    FormatError() : std::invalid_argument("Input string was not in a correct format.") {}
};

// Composite formatting in the invariant culture: "{index[,alignment][:format]}" items, "{{" and "}}" for
// braces. Numbers take "N[n]", "D[n]", "F[n]", "X[n]" (and lower-case forms); dates and spans take their
// custom forms; a positive alignment pads on the left, a negative one on the right.
class TextFormat {
public:
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return FormatList(format, {FormatArg(args)...});
    }
    static std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);

    // Thousands grouped with commas, no decimals: 1234567 → "1,234,567", -1234 → "-1,234".
    static std::string FormatN0(int64_t value);
    // Fixed decimals with grouping: "N2" of 1234.5 → "1,234.50" (half away from zero).
    static std::string FormatN(double value, int decimals);
    // Shortest text that reads back to the same double: "1.5", "48", "0.1", "1E+20".
    static std::string FormatDouble(double value);
};

} // namespace Velmora::Engine
