#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Velmora::Services {

// The seams through which the services reach things that other subsystems own: the build flavour, the
// error view, the internet probe and the device's local clock. Each is set once by the start-up; unset,
// each has the behaviour its comment gives.
class ServiceHooks {
public:
    // Opens an error view with a title and a detail; returns a test that is true while the view is open.
    using ErrorViewHook = std::function<std::function<bool()>(const std::string& title, const std::string& detail)>;

    // Asked on every question, so it answers for the build of this run however early it is asked.
    // Unset: a production build.
    static void SetDevelopmentBuildProvider(std::function<bool()> provider);
    // A fixed answer (tests).
    static void SetDevelopmentBuild(bool development);
    static bool DevelopmentBuild();

    // Unset: nothing is shown and nothing waits (the caller's log line stands alone).
    static void SetErrorView(ErrorViewHook hook);
    // The open test of the view just opened, or null when no view could be opened.
    static std::function<bool()> OpenErrorView(const std::string& title, const std::string& detail);

    // The blocking internet probe. Unset: true (the services are only started after a successful probe).
    static void SetInternetProbe(std::function<bool()> probe);
    static bool CheckInternetConnection();

    // The device's local time as wall-clock seconds (local time counted as if it were UTC), read anew on
    // every call. Unset: the system clock in the process's time zone.
    static void SetServiceClock(std::function<std::int64_t()> clock);
    static std::int64_t ServiceClock();

    static void ResetForTests();
};

} // namespace Velmora::Services
