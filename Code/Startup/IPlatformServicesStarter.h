#pragma once
#include <memory>

#include "Engine/Routines/Coroutine.h"

namespace Velmora {
namespace Config {
class ConfigSource;
}

// What the start-up asks of the platform services: start them (only after a successful internet probe,
// awaited) and log the install event of a first launch. The services implement it and register it; with
// nothing registered both calls only log.
class IPlatformServicesStarter {
public:
    virtual ~IPlatformServicesStarter() = default;
    virtual Engine::Coroutine Initialise(const Config::ConfigSource& config) = 0;
    virtual void LogInstallEvent() = 0;

    static IPlatformServicesStarter& Current();
    static void SetCurrent(std::unique_ptr<IPlatformServicesStarter> services);
};

} // namespace Velmora
