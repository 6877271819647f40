#pragma once

namespace Velmora::Services {

// Where the shop was visited from.
enum class AnalyticsContext { level = 0, menu = 1 };

inline const char* AnalyticsContextName(AnalyticsContext context) {
    return context == AnalyticsContext::menu ? "menu" : "level";
}

} // namespace Velmora::Services
