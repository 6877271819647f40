/*
 * Gives the start-up its platform services through one owned slot, and a logging fallback while
 * that slot is empty.
 */
#include "Code/Startup/IPlatformServicesStarter.h"

#include "Engine/Log/Log.h"

namespace Velmora {
namespace {

class NoServices : public IPlatformServicesStarter {
public:
    Engine::Coroutine Initialise(const Config::ConfigSource&) override {
        Engine::Log::Info("[VLApplication] no platform services yet");
        // This is what makes the body a coroutine; without it the function would have to return a
        // coroutine object itself.
        co_return;
    }
    void LogInstallEvent() override { Engine::Log::Info("[VLApplication] no analytics yet: install event not logged"); }
};

std::unique_ptr<IPlatformServicesStarter>& Registered() {
    static std::unique_ptr<IPlatformServicesStarter> services;
    return services;
}

} // namespace

IPlatformServicesStarter& IPlatformServicesStarter::Current() {
    static NoServices none;
    return Registered() ? *Registered() : none;
}

void IPlatformServicesStarter::SetCurrent(std::unique_ptr<IPlatformServicesStarter> services) {
    // The slot owns the services, so the former ones are destroyed here.
    Registered() = std::move(services);
}

} // namespace Velmora
