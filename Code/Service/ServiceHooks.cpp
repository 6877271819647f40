/*
 * Keeps one replaceable callback for each of four things the services ask for and forwards each
 * question to its callback at the moment it is asked. An empty callback gives a fixed fallback or,
 * for the clock, the system's local time. The callbacks are plain globals without a lock, so
 * setting one must not overlap with a question from another thread.
 */
#include "Code/Service/ServiceHooks.h"

#include <ctime>

namespace Velmora::Services {
namespace {
std::function<bool()> g_development;
ServiceHooks::ErrorViewHook g_errorView;
std::function<bool()> g_probe;
std::function<std::int64_t()> g_clock;

std::int64_t SystemLocalWallClock() {
    // At 12:00 UTC in a zone two hours ahead, localtime_r yields 14:00 and timegm reads that as
    // UTC, so the result is 7200 above the real epoch time.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(timegm(&local));
}
} // namespace

void ServiceHooks::SetDevelopmentBuildProvider(std::function<bool()> provider) { g_development = std::move(provider); }
void ServiceHooks::SetDevelopmentBuild(bool development) {
    g_development = [development] { return development; };
}
bool ServiceHooks::DevelopmentBuild() { return g_development && g_development(); }

void ServiceHooks::SetErrorView(ErrorViewHook hook) { g_errorView = std::move(hook); }
std::function<bool()> ServiceHooks::OpenErrorView(const std::string& title, const std::string& detail) {
    if (!g_errorView) return {};
    return g_errorView(title, detail);
}

void ServiceHooks::SetInternetProbe(std::function<bool()> probe) { g_probe = std::move(probe); }
bool ServiceHooks::CheckInternetConnection() { return g_probe ? g_probe() : true; }

void ServiceHooks::SetServiceClock(std::function<std::int64_t()> clock) { g_clock = std::move(clock); }
std::int64_t ServiceHooks::ServiceClock() { return g_clock ? g_clock() : SystemLocalWallClock(); }

void ServiceHooks::ResetForTests() {
    g_development = nullptr;
    g_errorView = nullptr;
    g_probe = nullptr;
    g_clock = nullptr;
}

} // namespace Velmora::Services
