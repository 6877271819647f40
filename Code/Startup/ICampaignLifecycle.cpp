/*
 * Hands the start-up the registered campaigns, or a fallback whose coroutines log and finish at
 * once, so callers can await either without a null check.
 */
#include "Code/Startup/ICampaignLifecycle.h"

#include "Engine/Log/Log.h"

namespace Velmora {
namespace {

class NoCampaigns : public ICampaignLifecycle {
public:
    Engine::Coroutine Initialise(VLApplication&, const Config::ConfigSource&) override {
        Engine::Log::Info("[VLApplication] no campaigns yet");
        co_return;
    }
    Engine::Coroutine DeactivateInactiveCampaigns() override {
        Engine::Log::Info("[VLApplication] no campaigns to deactivate yet");
        co_return;
    }
};

std::unique_ptr<ICampaignLifecycle>& Registered() {
    static std::unique_ptr<ICampaignLifecycle> campaigns;
    return campaigns;
}

} // namespace

ICampaignLifecycle& ICampaignLifecycle::Current() {
    static NoCampaigns none;
    return Registered() ? *Registered() : none;
}

// Replacing destroys the previous implementation, so a reference taken from Current must not be
// kept across this call; null brings the fallback back.
void ICampaignLifecycle::SetCurrent(std::unique_ptr<ICampaignLifecycle> campaigns) { Registered() = std::move(campaigns); }

} // namespace Velmora
