#pragma once
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Config {
// The parsed packaged configuration; only the purchase service keeps it, none reads it.
class ConfigSource;
} // namespace Velmora::Config

namespace Velmora::Services {

// A platform service started by the ServicesHandler. Initialise runs over as many frames as the service
// needs; Initialised turns true once its start has finished (for some services also after a failed start).
class IService {
public:
    virtual ~IService() = default;
    virtual bool Initialised() const = 0;
    virtual Engine::Coroutine Initialise(const Config::ConfigSource* configSource) = 0;
};

} // namespace Velmora::Services
