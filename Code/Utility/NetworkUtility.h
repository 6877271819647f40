#pragma once
#include <optional>
#include <string>

namespace Velmora {

// The internet probe.
class NetworkUtility {
public:
    static constexpr int PROBE_TIMEOUT_MS = 5000;

    // Blocking HEAD request for the probe page (a setting) on the calling thread, at most PROBE_TIMEOUT_MS.
    // True exactly when a response arrives whose final status is 200; every failure, any other status and
    // a redirect that ends elsewhere than on a 200 give false. Never throws. A run started with --offline
    // answers false without sending anything. No credentials go out: the engine's client sends none.
    static bool CheckInternetConnection();

    // Tests: the page probed, whether the run counts as offline, and the time-out, instead of the
    // settings, the command line and PROBE_TIMEOUT_MS. nullopt restores each.
    static void SetProbeUrlOverride(std::optional<std::string> url);
    static void SetOfflineOverride(std::optional<bool> offline);
    static void SetTimeoutOverride(std::optional<int> timeoutMs);
};

} // namespace Velmora
