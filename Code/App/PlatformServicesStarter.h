#pragma once
#include "Code/Startup/IPlatformServicesStarter.h"

namespace Velmora {

// Starts the services handler of the scene and logs the install event through the analytics manager.
class PlatformServicesStarter : public IPlatformServicesStarter {
public:
    Engine::Coroutine Initialise(const Config::ConfigSource& config) override;
    void LogInstallEvent() override;
};

} // namespace Velmora
