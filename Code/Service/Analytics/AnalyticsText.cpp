/*
 * Builds the debug texts of the models by number conversion and placeholder replacement, without
 * using the locale.
 */
#include "Code/Service/Analytics/AnalyticsText.h"

#include <charconv>

namespace Velmora::Services {

std::string AnalyticsText::Float(float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buf, r.ptr);
}

std::string AnalyticsText::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                auto digits = pattern.substr(i + 1, close - i - 1);
                auto r = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                // The whole text between the braces must be a valid index. With two arguments,
                // "{1}" is replaced, while "{2}", "{}" and "{1x}" stay as written.
                if (r.ec == std::errc() && r.ptr == digits.data() + digits.size() && index < arguments.size()) {
                    out += arguments[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace Velmora::Services
