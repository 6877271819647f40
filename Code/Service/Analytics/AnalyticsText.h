#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Services {

// Small text helpers for the debug texts of the analytics models.
class AnalyticsText {
public:
    // Shortest text that reads back as the same float ("1.5", "10", "0.016666668").
    static std::string Float(float value);
    static const char* Bool(bool value) { return value ? "True" : "False"; }
    // Replaces "{0}", "{1}", ... with the arguments in order.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);
};

} // namespace Velmora::Services
