/*
 * Tests for an internet connection with one HEAD request and turns any failure into false. Each
 * input of the probe comes from its override when one is set, otherwise from the settings, the
 * run's options or the default time-out.
 */
#include "Code/Utility/NetworkUtility.h"

#include <exception>

#include "Code/Build/RuntimeSettings.h"
#include "Engine/Backend/Application.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Http.h"

namespace Velmora {
namespace {
std::optional<std::string> g_url;
std::optional<bool> g_offline;
std::optional<int> g_timeout;
} // namespace

bool NetworkUtility::CheckInternetConnection() {
    try {
        // Tested first, so an offline run neither looks up the address nor sends a request.
        if (g_offline.value_or(Engine::Application::Options().offline)) return false;
        const std::string url = g_url ? *g_url : Build::RuntimeSettings::InternetProbeUrl();
        return Engine::Http::Head(url, g_timeout.value_or(PROBE_TIMEOUT_MS)) == 200;
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[NetworkUtility] the internet probe failed: ") + e.what());
        return false;
    } catch (...) {
        // Exceptions not derived from std::exception carry no message to log, so they just count
        // as no connection.
        return false;
    }
}

void NetworkUtility::SetProbeUrlOverride(std::optional<std::string> url) { g_url = std::move(url); }
void NetworkUtility::SetOfflineOverride(std::optional<bool> offline) { g_offline = offline; }
void NetworkUtility::SetTimeoutOverride(std::optional<int> timeoutMs) { g_timeout = timeoutMs; }

} // namespace Velmora
