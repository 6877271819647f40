#pragma once
#include <memory>

#include "Engine/Routines/Coroutine.h"

namespace Velmora {
class VLApplication;
namespace Config {
class ConfigSource;
}

// What the start-up asks of the timed campaigns: load them once (awaited, on the application), and after
// the start-up close whatever has run out each time the application regains focus. The campaigns implement
// it and register it; with nothing registered both calls only log.
class ICampaignLifecycle {
public:
    virtual ~ICampaignLifecycle() = default;
    virtual Engine::Coroutine Initialise(VLApplication& application, const Config::ConfigSource& config) = 0;
    virtual Engine::Coroutine DeactivateInactiveCampaigns() = 0;

    static ICampaignLifecycle& Current();
    static void SetCurrent(std::unique_ptr<ICampaignLifecycle> campaigns);
};

} // namespace Velmora
