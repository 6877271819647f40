/*
 * Bridges the start-up to the scene's services handler and to the analytics manager.
 */
#include "Code/App/PlatformServicesStarter.h"

#include "Code/Service/Analytics/AnalyticsEvents/ApplicationInstallEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Service/ServicesHandler.h"

namespace Velmora {

Engine::Coroutine PlatformServicesStarter::Initialise(const Config::ConfigSource& config) {
    if (auto* handler = Services::ServicesHandler::Instance()) return handler->Initialize(&config);
    // Without a services handler there is nothing to initialise, so an empty coroutine is returned
    // instead of an error.
    return {};
}

void PlatformServicesStarter::LogInstallEvent() { Services::AnalyticsManager::LogEvent<Services::ApplicationInstallEvent>(); }

} // namespace Velmora
